#pragma once

#include <string>

#include "engine/actions/Action.h"
#include "engine/core/Ease.h"
#include "engine/core/Geometry.h"

// The vocabulary of animation. Durations come first and are in seconds; opacity runs from 0 to 255.
namespace qv {

struct Animation;

// A node that is removed loses its actions at once, so removeSelf belongs at the end of a sequence.
Action sequence(Actions steps);
Action together(Actions parts); // ends with its longest part
Action repeat(int times, Action action);
Action forever(Action action);
// Aims an action at another node and keeps that node alive. It still counts as running on the node that runs it.
Action on(Ref<Node> target, Action action);

template <class... More>
Action sequence(Action first, More... more) {
    return sequence(Actions{std::move(first), Action(std::move(more))...});
}

template <class... More>
Action together(Action first, More... more) {
    return together(Actions{std::move(first), Action(std::move(more))...});
}

Action delay(float seconds);
Action moveTo(float seconds, Vec2 position, Ease ease = Ease::Linear);
Action moveBy(float seconds, Vec2 offset, Ease ease = Ease::Linear);
Action curveBy(float seconds, Vec2 control1, Vec2 control2, Vec2 offset); // a cubic Bézier curve
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees, Ease ease = Ease::Linear);
Action fadeTo(float seconds, float opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tween(float seconds, float from, float to, std::function<void(float)> apply);

Action show();
Action hide();
Action removeSelf();

// These are for sprites. An animation leaves its last frame showing.
Action showPicture(std::string name);
Action animate(Ref<const Animation> animation);
Action animateBackwards(Ref<const Animation> animation);

} // namespace qv
