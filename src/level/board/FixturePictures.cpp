/*
 * Builds the pictures of board fixtures, each function reading the piece's status as a direction,
 * a corner, a channel end or a door state. Volcanoes, belt ends and channels animate in endless
 * loops of their own. Stacks, belts and doors also return a function that makes the action for
 * their next change, and that function keeps handles to the nodes it will alter. Directions become
 * angles by arithmetic on the status, so these pictures depend on the order of GEOrientation.
 */
#include "engine/actions/Actions.h"
#include "engine/nodes/ClipNode.h"
#include "level/board/GameElement.h"
#include "level/board/Pictures.h"
#include "level/effects/Motions.h"

// The pictures of what is built into a board: stacks, volcanoes, belts, channels, doors and walls.
namespace qv {
namespace {

constexpr std::string_view autoAnimateTimer = "AutoAnimate";

// Belt pictures point left.
float beltRotation(const GameElement& piece) {
    // Angles run clockwise from left: Up (0) gives 90, Right (1) 180, Down (2) 270 and Left (3)
    // 360, which is a full turn.
    return 90.f * (piece.getElementStatus() + 1);
}

Look volcanoBodyLook(const Sitter& sitter) {
    const auto picture = make<Node>(Size{2 * cellSize, 2 * cellSize});
    picture->addCentred(sprite("game-fish-fire2_1.png"))
        ->run(forever(sitter.frames("game-fish-fire2", 4, 0.125f, true)));
    const auto body = picture->addCentred(sprite("game-fish-fire4-1.png"));
    const auto roll = [&](float x, float side) {
        const auto eye = body->addAtFraction(sprite("game-fish-fire4-2.png"), {x, 0.294f});
        // The closing offsets {0, 5} and {0, -5} cancel out, so the eye ends where it began;
        // otherwise it would creep further with each repeat. The side mirrors the curve for the
        // other eye.
        return on(eye, sequence(curveBy(0.375f, {10 * side, -5}, {10 * side, 10}, {0, 5}), delay(0.125f),
                                curveBy(0.375f, {10 * side, 5}, {10 * side, -10}, {0, -5})));
    };
    const Action rollEyes = together(roll(0.345f, -1), roll(0.613f, 1));
    const auto lids = picture->addCentred(sprite("game-fish-fire3_1.png"));
    const Action blink =
        sequence(sitter.frames("game-fish-fire3", 4, 0.125f, true), showPicture("game-fish-fire3_1.png"));

    // A random start keeps several volcanoes from blinking in unison. The lids run the whole loop,
    // eyes included, so a roll always follows a blink.
    picture->after(autoAnimateTimer, randomReal(sitter.random, 0, 5.f / 3),
                   [=] { lids->run(forever(sequence(blink, delay(1.f / 3), rollEyes, delay(5.f / 3)))); });
    return {picture};
}

// One mote of a channel's current: it waits, drifts for half a second, and waits out the rest of the second.
struct Pose {
    Vec2 position;
    Vec2 scale;
    float opacity;
};

Action strike(float seconds, const Pose& pose) {
    return together(moveTo(seconds, pose.position), scaleTo(seconds, pose.scale.x, pose.scale.y),
                    fadeTo(seconds, pose.opacity));
}

void addMote(Node& picture, std::string_view name, float wait, const Pose& from, const Pose& to) {
    const auto mote = picture.add(sprite(name));
    mote->setOpacity(0);
    // The wait must lie between 0 and 0.5, or the last delay turns negative. Each loop lasts wait
    // + 0.5 + (0.5 - wait) = 1 second, so motes with different waits keep their spacing. The
    // zero-length strike puts the mote back at its start before it drifts again.
    mote->run(forever(sequence(delay(wait), strike(0, from), strike(0.5f, to), fadeOut(0), delay(0.5f - wait))));
}

} // namespace

Look seaGrassStackLook(const Sitter& sitter) {
    const auto stack = sprite("game-fish-wrack1.png");
    const auto picture = make<Node>(stack->size());
    picture->addCentred(stack);
    const auto glow = picture->addCentred(sprite("game-fish-wrack3.png"));
    glow->setVisible(false);

    picture->after(autoAnimateTimer, randomReal(sitter.random, 0, 1.25f), [stack] {
        stack->run(forever(sequence(showPicture("game-fish-wrack2.png"), delay(0.125f),
                                    showPicture("game-fish-wrack1.png"), delay(1.25f))));
    });
    // The glow warns that the stack will act at the next turn end.
    const auto toggleGlow = [glow] {
        // Stopping a pulse midway leaves the glow at an odd scale, hence the reset to 1 before it
        // is hidden or pulsed anew.
        glow->stopActions();
        glow->setScale(1);
        glow->setVisible(!glow->visible());
        if (glow->visible()) glow->run(forever(pulse(1.12f, 0.25f)));
    };
    // The toggle happens when the action runs, not when it is made. It flips whatever is showing,
    // so one run too many would leave the warning inverted.
    return {picture, [=] { return Action(toggleGlow); }, true};
}

Look volcanoLook(const Sitter& sitter) {
    const int corner = sitter.piece.getElementStatus();
    // The body is drawn once at double cell size, while the four corner statuses share one plate
    // picture, mirrored to fit.
    if (corner == VolcanoStatus::Body) return volcanoBodyLook(sitter);
    const auto plate = sprite("game-fish-fire1.png");
    mirrorForCorner(*plate, corner);
    return {plate};
}

Look conveyorLook(const Sitter& sitter) {
    const auto belt = sprite("game-map-conveyor1.png");
    belt->setRotation(beltRotation(sitter.piece));
    // The frame flips as the action is made, even if that action never runs. The belt starts on
    // the first picture, so the first call shows the second. Each belt keeps its own flag, so
    // belts stay in step only if they are asked equally often.
    const auto nextFrame = [second = false]() mutable {
        second = !second;
        return showPicture(second ? "game-map-conveyor2.png" : "game-map-conveyor1.png");
    };
    return {belt, nextFrame, true};
}

Look conveyorEndLook(const Sitter& sitter) {
    const auto picture = make<Node>(pictureSize("game-map-conveyor1.png"));
    // Turning the parent turns the axes of its children too, so the same small move to the left
    // follows the belt in all four directions.
    picture->setRotation(beltRotation(sitter.piece));
    picture->addCentred(sprite("game-map-conveyor3-2.png"))
        ->run(forever(sequence(together(moveBy(0.25f, {-2.5f, 0}), scaleTo(0.25f, 0.833f, 1), fadeTo(0.25f, 51)),
                               together(moveBy(0.25f, {2.5f, 0}), scaleTo(0.25f, 1), fadeIn(0.25f)))));
    picture->addCentred(sprite("game-map-conveyor3-1.png"));
    return {picture};
}

// Ripples and bubbles are drawn into the bottom of an entrance, and come out of the top of an exit.
Look channelLook(const Sitter& sitter) {
    const bool entrance = sitter.piece.getElementStatus() == ChannelType::In;
    const auto picture = make<Node>(Size{cellSize, cellSize});
    const Vec2 mouth{cellSize / 2, entrance ? 0 : cellSize};
    const float inward = entrance ? 1 : -1;
    const auto flow = [&](std::string_view name, float wait, Vec2 offset, Vec2 smallest) {
        // This pose lies within the cell, away from the mouth. A ripple at an entrance goes from y
        // = 5 down to 0, shrinking as it appears; at an exit it goes from cellSize to cellSize -
        // 5, growing as it fades.
        const Pose outside{mouth + offset * Vec2(1, inward), {1, 1}, 0};
        const Pose inside{mouth, smallest, 255};
        addMote(*picture, name, wait, entrance ? outside : inside, entrance ? inside : outside);
    };

    // Waits run 0, 1/6, 2/6 and 3/6, the last being the longest that addMote can take. A fifth
    // ripple would need closer spacing.
    for (int ripple = 0; ripple < 4; ++ripple) flow("game-map-channel1.png", ripple / 6.f, {0, 5}, {0.608f, 0.565f});
    const float lift = pictureSize("game-map-channel2.png").height / 2;
    const Vec2 bubbles[] = {{-26, 18}, {30, 16}, {0, 22}};
    for (int bubble = 0; bubble < 3; ++bubble) {
        flow("game-map-channel2.png", bubble / 6.f, bubbles[bubble] + Vec2(0, lift), {0.33f, 0.33f});
    }
    return {picture};
}

Look doorLook(const Sitter& sitter) {
    const auto frame = sprite("game-map-door1.png");
    // The halves are clipped to the doorway's shape, so they disappear into the frame as they
    // part.
    const auto opening =
        frame->addCentred(make<ClipNode>(sprite("game-map-door4.png"), ClipNode::Keep::Inside, 0.1f), -1);
    const auto left = opening->add(sprite("game-map-door2.png"));
    const auto right = opening->add(sprite("game-map-door3.png"));

    // Each half moves by half its own width when open and sits at 0 when closed: a half 40 wide
    // goes to -20 or 20. The status is read at each call, so it must be changed before the slide
    // is asked for, and the piece must outlive the slide function.
    const auto gap = [&door = sitter.piece](const Node& half) {
        return Vec2(door.getElementStatus() == DoorStatus::Open ? half.width() / 2 : 0, 0);
    };
    left->setPosition(-gap(*left));
    right->setPosition(gap(*right));
    const auto slide = [=] {
        // The added second makes the action last 1.25 seconds, which holds back whatever is
        // sequenced after it.
        return sequence(together(on(left, moveTo(0.25f, -gap(*left))), on(right, moveTo(0.25f, gap(*right)))),
                        delay(1));
    };
    return {frame, slide, true};
}

Look wallLook(const Sitter& sitter) {
    const auto picture = make<Node>(Size{86, 86});
    picture->addAtFraction(sprite("game-map-rope.png"), Anchor::bottom);
    // The rope lies along the bottom, so Down (2) gives a full turn, Up (0) 180, Right (1) 270 and
    // Left (3) 450, the same as 90.
    picture->setRotation(90.f * (sitter.piece.getElementStatus() + 2));
    return {picture};
}

} // namespace qv
