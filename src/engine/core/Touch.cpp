/*
 * Offers each new touch to the listeners under it, front to back, and remembers those that claim
 * it. Moves and the end or cancellation then go to these claimants alone, wherever the touch has
 * wandered. Listeners are held weakly, so one that dies during a touch is passed over.
 */
#include "engine/core/Touch.h"

#include "engine/core/Engine.h"
#include "engine/nodes/Layer.h"

namespace qv {

// Relies on children sorted by rising z. With children at -1, 0 and 2 the order is 2, 0, the node
// itself, -1. A hidden or clipping node takes its whole subtree out.
void Touches::gather(Node& node, Vec2 location, std::vector<Candidate>& found) {
    if (!node.visible() || node.clipsAway(location)) return;
    auto child = node.children().rbegin();
    const auto end = node.children().rend();
    for (; child != end && (*child)->z() >= 0; ++child) gather(**child, location, found);
    if (const auto listener = node.touchListener()) found.push_back({node.weak_from_this(), listener});
    for (; child != end; ++child) gather(**child, location, found);
}

// A scene that is about to go takes no more: two clicks in one slow frame would pay twice for the same level.
std::vector<Touches::Candidate> Touches::candidatesAt(Vec2 location) {
    std::vector<Candidate> found;
    Scene* scene = engine().runningScene();
    if (scene && !engine().isChangingScene()) gather(*scene, location, found);
    return found;
}

void Touches::tell(const std::vector<Candidate>& claimants, TouchListener::Handler TouchListener::*handler,
                   Touch touch) {
    for (const auto& claim : claimants) {
        const auto listener = claim.listener.lock();
        if (listener && (*listener).*handler) ((*listener).*handler)(touch);
    }
}

// A touch still under way is cancelled first. A listener without a began handler claims every
// touch offered to it.
void Touches::begin(Vec2 location) {
    cancel();
    touch = {location, location, location};
    for (const auto& candidate : candidatesAt(location)) {
        const auto listener = candidate.listener.lock();
        if (!listener || (listener->began && !listener->began(touch))) continue;
        claims.push_back(candidate);
        if (listener->swallows) return;
    }
}

void Touches::move(Vec2 location) {
    touch = {location, touch.location, touch.start};
    // Walks a copy, because a handler may begin or cancel a touch and so change the claims.
    tell(std::vector(claims), &TouchListener::moved, touch);
}

void Touches::end(Vec2 location) {
    touch = {location, touch.location, touch.start};
    // The claims are gone before any handler runs, so a cancel from inside one finds nobody to
    // tell.
    tell(std::exchange(claims, {}), &TouchListener::ended, touch);
}

void Touches::cancel() {
    tell(std::exchange(claims, {}), &TouchListener::cancelled, touch);
}

// Claimants hear began and then cancelled, never ended.
void Touches::passOn(Vec2 location) {
    begin(location);
    cancel();
}

void Touches::wheel(Vec2 location, float points) {
    for (const auto& candidate : candidatesAt(location)) {
        const auto node = candidate.node.lock();
        const auto listener = candidate.listener.lock();
        if (!node || !listener || !node->contains(location)) continue;
        // A wheel handler decides by its result whether the search stops; without one, a
        // swallowing listener stops it.
        if (listener->wheel ? listener->wheel(points) : listener->swallows) return;
    }
}

} // namespace qv
