#pragma once

#include "foundation/dialogs/LayerWithTitle.h"
#include "foundation/ui/Panels.h"

namespace qv {

// What the titled dialogs of the menus share: how they close, and how they make way for one another.
class MenuDialog : public LayerWithTitle {
public:
    using LayerWithTitle::LayerWithTitle;

    // It shrinks away even if it came without the pop-in.
    void closeBtnTouchUpInside() override;

    Callback closeCallback;

protected:
    // The successor appears at once, and takes over the close callback.
    void replaceWith(const Ref<MenuDialog>& successor);
    // Hides this dialog until the other one has closed.
    template <class Dialog>
    void stepAsideFor(
        const Ref<Dialog>& other, Callback onReturn = [] {}) {
        other->animated = false;
        other->closeCallback = whileAlive([this, onReturn = std::move(onReturn)] {
            setVisible(true);
            onReturn();
        });
        parent()->add(other);
        setVisible(false);
    }

    // When the diamonds are short, the store opens over the dialog.
    bool affordsOrOpensStore(int price);
    bool isStoreOpen() const;

    // These centre the node on the panel, `gap` under the title band or under another node.
    template <class T>
    Ref<T> putAtTop(Ref<T> node, float gap = 0) {
        hang(node, panel->height() - Panel::topMargin - gap);
        return node;
    }
    template <class T>
    Ref<T> putUnder(const Node& above, Ref<T> node, float gap = 0) {
        hang(node, above.boundingBox().y - gap);
        return node;
    }

private:
    void hang(const Ref<Node>& node, float top);
};

} // namespace qv
