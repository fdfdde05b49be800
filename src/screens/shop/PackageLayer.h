#pragma once

#include "data/props/PropsType.h"
#include "engine/ui/ScrollView.h"
#include "screens/common/MenuDialog.h"

namespace qv {

class PageView;

// The bag: every prop that can be kept, those that the player owns first.
class PackageLayer final : public MenuDialog {
public:
    PackageLayer();

private:
    void addItem(Node& page, int place, PropsType type);
    void showInfo(const Node& item, PropsType type);
    Ref<Node> actionButton(PropsType type);
    void useBtnTouchUpInside(PropsType type);
    void purchaseBtnTouchUpInside(PropsType type);

    Ref<PageView> pageView;
};

} // namespace qv
