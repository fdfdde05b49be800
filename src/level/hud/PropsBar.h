#pragma once

#include <map>
#include <optional>

#include "data/props/PropsType.h"
#include "engine/nodes/Layer.h"

namespace qv {

class Button;

// The five props along the bottom of a level, of which one may be armed.
class PropsBar final : public Layer {
public:
    static constexpr PropsType props[] = {PropsType::Anchor, PropsType::Net, PropsType::Magic, PropsType::Force,
                                          PropsType::Shuffle};

    explicit PropsBar(std::function<void(PropsType)> onPress);

    std::optional<PropsType> propArmed() const { return armed; }
    void propsSelect(std::optional<PropsType> prop); // nothing disarms

    // Null for a prop that is not on the bar.
    Button* button(PropsType prop) const;
    float buttonsY() const;
    // The y above which the board may begin.
    float topEdge() const;

private:
    std::map<PropsType, Ref<Button>> propButtons;
    std::optional<PropsType> armed;
};

} // namespace qv
