/*
 * Builds the small actions that the effects combine, and works out flight times and angles for
 * things that fly.
 */
#include "level/effects/Motions.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Assets.h"
#include "foundation/ui/FrameAnimation.h"
#include "level/board/GameElement.h"

namespace qv {

// Ends at scale 1, whatever the scale was before.
Action pulse(float scale, float secondsEachWay) {
    return sequence(scaleTo(secondsEachWay, scale), scaleTo(secondsEachWay, 1));
}

Action wobbleTwice(float degrees) {
    constexpr float swing = 1.f / 12;
    return repeat(2, sequence(rotateTo(swing, -degrees), rotateTo(2 * swing, degrees), rotateTo(swing, 0)));
}

Action spin(float secondsATurn) {
    // The instant turn back keeps the angle from growing without end.
    return forever(sequence(rotateBy(secondsATurn, 360), rotateBy(0, -360)));
}

Action playFrames(std::string_view name, int count, float secondsEach) {
    return CommonUtils::createFSAnimate(name, count, secondsEach);
}

Action playFramesBackwards(std::string_view name, int count, float secondsEach) {
    std::string key;
    // Called for the key under which the next line finds the animation; the returned action is not
    // used.
    CommonUtils::createFSAnimate(name, count, secondsEach, false, &key);
    return animateBackwards(engine().assets().animation(key));
}

Action flash(Node& layer, Vec2 position, Action show, float scale) {
    // The sprite is added now but removed only by the returned action, so that action has to be
    // run.
    const auto stage = layer.addAt(make<Sprite>(), position);
    stage->setScale(scale);
    return on(stage, sequence(std::move(show), removeSelf()));
}

float flightSeconds(Vec2 from, Vec2 to) {
    // A distance of 12 cells takes half a second.
    return glm::distance(from, to) / cellSize / 24;
}

float aim(Vec2 from, Vec2 to) {
    // atan2 counts counterclockwise and node rotation clockwise, hence the minus: a target
    // straight above gives -90.
    return -glm::degrees(std::atan2(to.y - from.y, to.x - from.x));
}

void mirrorForCorner(Sprite& plate, int corner) {
    using namespace VolcanoStatus;
    plate.setFlipped(isOneOf(corner, TopRight, BottomRight), isOneOf(corner, BottomLeft, BottomRight));
}

} // namespace qv
