/*
 * Builds the actions that change a single node, all of them through one template, Tween. Its start
 * reads a value from the node, and each advance takes time from the Step and hands that value and
 * the progress to `apply`. The actions differ in what they read and apply. Those that take no time
 * are tweens of length 0, which apply once with progress 1 and end.
 */
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"

namespace qv {
namespace {

// Five frames of 1/60 s must make a twelfth of a second, however each was rounded.
constexpr float tolerance = 1e-5f;

// Reads a value from its node when it starts, then hands it to `apply` with the progress from 0 to exactly 1.
template <class Read, class Apply>
class Tween final : public Action::Behaviour {
public:
    Tween(float seconds, Ease ease, Read read, Apply apply)
        : duration(seconds), ease(ease), read(read), apply(std::move(apply)) {}

    void start(Node& target) override {
        elapsed = 0;
        // Read at the start and not when the action is built, so a moveTo late in a sequence sets
        // out from where the earlier steps left the node.
        value = read(target);
    }

    bool advance(Node& target, Action::Step& step) override {
        // Takes no more than the tween still needs: with 0.3 s to go, a frame of 0.5 s passes 0.2
        // s on.
        const float used = std::min(step.seconds, duration - elapsed);
        elapsed += used;
        step.seconds -= used;
        // A duration of 0 counts as ended at once, so the division below never meets it.
        const bool ended = elapsed >= duration - tolerance;
        apply(target, value, ended ? 1.f : eased(ease, elapsed / duration));
        return ended;
    }

private:
    float duration;
    float elapsed = 0;
    Ease ease;
    Read read;
    Apply apply;
    std::invoke_result_t<Read, Node&> value{};
};

template <class Read, class Apply>
Action over(float seconds, Ease ease, Read read, Apply apply) {
    return Action(make<Tween<Read, Apply>>(seconds, ease, read, std::move(apply)));
}

// For actions that need nothing from the node beforehand; the 0 that is read is only a filler.
template <class Apply>
Action over(float seconds, Apply apply) {
    return over(
        seconds, Ease::Linear, [](Node&) { return 0; },
        [apply = std::move(apply)](Node& node, int, float t) { apply(node, t); });
}

template <class T>
T blend(T from, T to, float t) {
    // Returns `to` itself at the end, as the sum could miss it by a rounding error.
    return t == 1 ? to : from + (to - from) * t;
}

// Moves by what the path has gained since the last frame, so that several such moves add up.
Action along(float seconds, Ease ease, auto path) {
    return over(
        seconds, ease, [](Node&) { return Vec2(); },
        [path](Node& node, Vec2& covered, float t) {
            const Vec2 reached = path(t);
            // `covered` is the tween's own value, passed by reference, and starts at zero in each
            // run. When a move by 100 goes from progress 0.5 to 0.75, this adds 75 - 50 = 25 to
            // wherever the node is by now.
            node.setPosition(node.position() + reached - std::exchange(covered, reached));
        });
}

Action playFrames(Ref<const Animation> animation, bool backwards) {
    const int count = static_cast<int>(animation->frames.size());
    return over(count * animation->delay, [animation, count, backwards](Node& node, float t) {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite || count == 0) return;
        // Progress 1 would give an index one past the end, hence the limit. With 4 frames,
        // progress 0.6 shows frame 2, or frame 1 when played backwards.
        const int index = std::min(static_cast<int>(t * count), count - 1);
        sprite->setFrame(animation->frames[backwards ? count - 1 - index : index]);
    });
}

} // namespace

Action Action::calling(Callback function) {
    return over(0, [function = std::move(function)](Node&, float) { function(); });
}

Action delay(float seconds) {
    // Changes nothing but uses up its seconds, which is what holds back the next step of a
    // sequence.
    return over(seconds, [](Node&, float) {});
}

Action moveTo(float seconds, Vec2 position, Ease ease) {
    // Sets the position outright in each frame, so unlike moveBy it does not add up with other
    // moves.
    return over(
        seconds, ease, [](Node& node) { return node.position(); },
        [position](Node& node, Vec2 from, float t) { node.setPosition(blend(from, position, t)); });
}

Action moveBy(float seconds, Vec2 offset, Ease ease) {
    return along(seconds, ease, [offset](float t) { return offset * t; });
}

Action curveBy(float seconds, Vec2 control1, Vec2 control2, Vec2 offset) {
    return along(seconds, Ease::Linear, [=](float t) {
        const float s = 1 - t;
        // A Bézier curve whose first point is zero, so that term is missing. At t = 1 only
        // `offset` remains.
        return 3 * s * s * t * control1 + 3 * s * t * t * control2 + t * t * t * offset;
    });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return over(
        seconds, Ease::Linear, [](Node& node) { return node.scale(); },
        [to = Vec2(scaleX, scaleY)](Node& node, Vec2 from, float t) { node.setScale(blend(from, to, t)); });
}

Action rotateTo(float seconds, float degrees) {
    return over(
        seconds, Ease::Linear, [](Node& node) { return node.rotation(); },
        [degrees](Node& node, float from, float t) { node.setRotation(blend(from, degrees, t)); });
}

Action rotateBy(float seconds, float degrees, Ease ease) {
    // Counts from the angle at the start. Two of these at once do not add up, as each sets the
    // whole angle.
    return over(
        seconds, ease, [](Node& node) { return node.rotation(); },
        [degrees](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

Action fadeTo(float seconds, float opacity) {
    return over(
        seconds, Ease::Linear, [](Node& node) { return node.opacity(); },
        [opacity](Node& node, float from, float t) { node.setOpacity(blend(from, opacity, t)); });
}

Action fadeIn(float seconds) {
    // Sets out from the present opacity, so a node that is already opaque shows no change.
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action tween(float seconds, float from, float to, std::function<void(float)> apply) {
    // The node is left alone; the last call gets exactly `to`.
    return over(seconds, [=](Node&, float t) { apply(blend(from, to, t)); });
}

Action show() {
    return over(0, [](Node& node, float) { node.setVisible(true); });
}

Action hide() {
    return over(0, [](Node& node, float) { node.setVisible(false); });
}

Action removeSelf() {
    return over(0, [](Node& node, float) { node.remove(); });
}

Action showPicture(std::string name) {
    return over(0, [name = std::move(name)](Node& node, float) {
        if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setPicture(name);
    });
}

Action animate(Ref<const Animation> animation) {
    return playFrames(std::move(animation), false);
}

Action animateBackwards(Ref<const Animation> animation) {
    return playFrames(std::move(animation), true);
}

} // namespace qv
