/*
 * Labels a piece or icon with its count, using the digit picture numbered after its fish, or
 * FishBlue's for other kinds: FishGreen takes digit-game-multiple-2.png, a Shell
 * digit-game-multiple-3.png.
 */
#include "level/board/Digits.h"

#include <fmt/core.h>

namespace qv {

Ref<CharMapLabel> addCountDigits(Node& parent, ElementType type, int count) {
    const auto colour = static_cast<int>(isFishElement(type) ? type : ElementType::FishBlue);
    const auto picture = fmt::format("digit-game-multiple-{}.png", colour);
    auto digits = make<CharMapLabel>(std::to_string(count), picture, Size{20, 25});
    // The right edge stays put, so longer numbers grow to the left.
    digits->setAnchor(Anchor::right);
    return parent.addAtFraction(std::move(digits), {0.95f, 0.2f});
}

} // namespace qv
