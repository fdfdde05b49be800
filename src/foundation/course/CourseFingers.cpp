/*
 * Builds two endless finger animations, each in a holder node that the caller can place or remove
 * as one. A single action on the finger drives the whole loop and moves the light, the stencil and
 * the trail along with it, so they cannot fall out of step. The moves are relative, so each round
 * must end where it began, or the finger would drift.
 */
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/actions/Actions.h"
#include "engine/nodes/ClipNode.h"
#include "engine/nodes/Sprite.h"
#include "foundation/course/CourseUtils.h"

namespace qv::CourseUtils {
namespace {

Ref<Sprite> fingerByItsTip() {
    auto finger = sprite("course-finger.png");
    // The anchor lies on the fingertip, so positions and scaling refer to the point that is
    // touched.
    finger->setAnchor({0.077f, 0.899f});
    return finger;
}

Action ripple(const Ref<Sprite>& light, float seconds) {
    light->setVisible(false);
    const auto spread = together(scaleTo(seconds, 1.5f), fadeTo(seconds, 25));
    // The last two steps take no time and restore the hidden light for the next round.
    return on(light, sequence(show(), spread, hide(), fadeIn(0), scaleTo(0, 1)));
}

} // namespace

Ref<Node> createCourseTap(bool withLight) {
    constexpr float seconds = 0.5f;
    constexpr float liftedScale = 1.2f;
    const Vec2 lift{25, -25};

    auto holder = make<Node>();
    Actions rise = {moveBy(seconds, lift), scaleTo(seconds, liftedScale)};
    if (withLight) rise.push_back(ripple(holder->add(sprite("course-tap-light.png")), seconds));

    const auto finger = holder->addAt(fingerByItsTip(), lift);
    finger->setScale(liftedScale);
    // The finger starts lifted, comes down to the holder's origin in half a second and rises
    // again, while the ripple spreads from the moment of contact.
    finger->run(forever(sequence(together(moveBy(seconds, -lift), scaleTo(seconds, 1)), together(rise))));
    return holder;
}

// Drawn as a stroke from above, and turned as a whole.
Ref<Node> createCourseDrag(Vec2 from, Vec2 to) {
    constexpr float strokeSeconds = 10.f / 24;
    constexpr float liftSeconds = 5.f / 24;
    const Vec2 start{0, 84};

    auto holder = make<Node>();
    holder->setPosition(to);
    // The angle away from straight up: a start right above the goal gives 0, and one level with it
    // on the right gives 90.
    holder->setRotation(glm::degrees(std::atan2(from.x - to.x, from.y - to.y)));

    // The stencil slides over the trail, which so appears behind the finger.
    const auto stencil = sprite("course-drag-light.png");
    const Vec2 trailLength{0, stencil->height()};
    // With a picture 80 high, the stencil starts at 120 and the trail lies at 40, so they only
    // touch. The stroke moves the stencil down by 80, and the whole trail shows.
    stencil->setPosition(1.5f * trailLength);
    const auto trail = holder->add(make<ClipNode>(stencil, ClipNode::Keep::Inside, 0.1f));
    trail->setCascadeOpacity(true);
    trail->addAt(sprite("course-drag-light.png"), 0.5f * trailLength);

    const auto finger = holder->addAt(fingerByItsTip(), start);
    // Cancels the holder's turn, so that the finger stays upright whatever the direction of the
    // stroke.
    finger->setRotation(-holder->rotation());
    const auto stroke = together(moveBy(strokeSeconds, -start), on(stencil, moveBy(strokeSeconds, -trailLength)));
    const auto lift = together(scaleTo(liftSeconds, 1.3f), fadeOut(liftSeconds), on(trail, fadeOut(liftSeconds)));
    const auto reset =
        together(moveBy(0, start), fadeIn(0), scaleTo(0, 1), on(stencil, moveBy(0, trailLength)), on(trail, fadeIn(0)));
    // A round lasts 1.25 seconds, and the finger is invisible for the second half's pause. The
    // reset follows the pause, since it makes the finger visible again.
    finger->run(forever(sequence(stroke, lift, delay(0.625f), reset)));
    return holder;
}

} // namespace qv::CourseUtils
