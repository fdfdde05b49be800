/*
 * Piles up friends' photos and fans them out on a tap. addFriend() puts each new card behind the
 * earlier ones; fanOut() and fold() walk the cards in that same order, so a photo returns to the
 * place it had. Their actions run on the stack itself, which lets fanOut() see a movement in
 * progress and fold() stop it at once.
 */
#include "screens/map/FriendStack.h"

#include "data/online/PhotoFrames.h"
#include "engine/actions/Actions.h"
#include "engine/core/Engine.h"
#include "engine/nodes/Layer.h"
#include "foundation/ui/Labels.h"
#include "screens/common/Taps.h"

namespace qv {
namespace {

constexpr float peek = 8; // of a photo above the one in front
constexpr float fanSeconds = 1.f / 6;
constexpr float foldSeconds = 1.f / 12;

Ref<Node> nameBubble(const GameCenterFriend& person) {
    constexpr float fontSize = 15;
    auto bubble = nineSlice("map-photo-label.png", {25, 32, 1, 1}, {90, 65});
    bubble->setAnchor(Anchor::left);
    bubble->setVisible(false);

    const auto name = bubble->addAtFraction(label(person.name, fontSize), {0.5f, 0.7f});
    name->setAlignment(Align::Centre);
    name->setWidth(bubble->width() - 20, Wrap::Anywhere);
    bubble->addAtFraction(rowOf({{sprite("map-photo-star.png")}, {label(std::to_string(person.stars), fontSize), 3}}),
                          {0.5f, 0.3f});
    return bubble;
}

} // namespace

FriendStack::FriendStack(bool behindPlayer) : behindPlayer(behindPlayer) {
    setAnchor(Anchor::bottom);
    onTap(*this, [this] { fanOut(); });
}

void FriendStack::addFriend(const GameCenterFriend& person) {
    const int depth = static_cast<int>(cards.size());
    const auto photo = CommonUtils::getPlayerImageSprite(person.id);
    // Set before the bubble is placed, because bubblePlace() works from the stack's size.
    setSize(photo->size());
    // behindPlayer counts as 1, so the third friend behind the player sits at 8 * (2 + 1) = 24.
    addAt(photo, {width() / 2, peek * (depth + behindPlayer)}, -depth);
    cards.push_back({photo, photo->addAt(nameBubble(person), bubblePlace(0), -9)});
}

void FriendStack::fanOut() {
    if (actionCount() > 0) return;
    int place = behindPlayer;
    for (const auto& [photo, bubble] : cards) {
        run(sequence(on(photo, moveTo(fanSeconds, {photo->x(), (height() - peek) * place++})),
                     on(bubble, sequence(show(), moveTo(fanSeconds, bubblePlace(width()))))));
    }

    Node& catcher = *engine().runningScene()->add(make<Layer>());
    // whileAlive() covers a stack that is gone before the next touch. Returning false leaves that
    // touch unclaimed by the layer.
    catcher.onTouch({.began = [&catcher, fold = whileAlive([this] { this->fold(); })](const Touch&) {
        fold();
        catcher.remove();
        return false;
    }});
}

void FriendStack::fold() {
    stopActions();
    int place = behindPlayer;
    for (const auto& [photo, bubble] : cards) {
        run(together(on(photo, moveTo(foldSeconds, {photo->x(), peek * place++})),
                     on(bubble, sequence(moveTo(foldSeconds, bubblePlace(0)), hide()))));
    }
}

} // namespace qv
