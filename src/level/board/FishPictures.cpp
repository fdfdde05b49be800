/*
 * Builds the picture of a fish from its colour and status, and animates some changes of status.
 * fishLook chooses a builder by status; the blasts and the bomb share a glowing base to which
 * arrows or a star are added. Most looks simply loop by themselves, but the colourful one also
 * returns a function that makes the action for a change of colour. showFishChange works on a
 * picture already built for the new status and covers it briefly with the old one.
 */
#include <fmt/core.h>

#include "engine/actions/Actions.h"
#include "engine/nodes/Timeline.h"
#include "level/board/GameElement.h"
#include "level/board/LevelNames.h"
#include "level/board/Pictures.h"
#include "level/effects/Motions.h"

namespace qv {
namespace {

constexpr float pulseSeconds = 5.f / 12; // glows, arrows and stars beat together
constexpr float blendSeconds = 1.f / 6;

// Statuses other than Sad and Frozen fall back to the plain picture, which showFishChange relies
// on when a fish was plain before. The fish must lie between FishRed and FishWhite, since
// fishLetter indexes by it: a sad FishPurple gives "weak-w.png".
std::string pictureOf(ElementType fish, int status) {
    const auto stem = status == FishStatus::Sad ? "weak" : status == FishStatus::Frozen ? "ice" : "target";
    return fmt::format("{}-{}.png", stem, fishLetter(fish));
}

Ref<Sprite> glowing(ElementType fish, int glowNumber) {
    auto picture = sprite(GameUtils::targetSpriteFrameName(fish));
    picture->addCentred(sprite(fmt::format("game_{}-l{}.png", fishLetter(fish), glowNumber)), -9)
        ->run(forever(sequence(together(fadeIn(pulseSeconds), scaleTo(pulseSeconds, 1.02f)),
                               together(fadeOut(pulseSeconds), scaleTo(pulseSeconds, 1)))));
    return picture;
}

void addArrow(Node& picture, Vec2 outward, float degrees) {
    // The centre is also half the size, so a unit direction reaches the middle of an edge: in an
    // 80 x 80 picture, (-1, 0) gives (40, 40) + (-40, 0) = (0, 40).
    const Vec2 edge = picture.centre() + outward * picture.centre();
    const auto arrow = picture.addAt(sprite("game_arrows.png"), edge);
    arrow->setRotation(degrees);
    arrow->setOpacity(0);
    // The jump back to the edge takes no time and uses an absolute position, so repeats cannot
    // make the arrow wander off.
    arrow->run(forever(sequence(together(moveTo(pulseSeconds, edge + outward * 6.f), fadeIn(pulseSeconds)),
                                moveTo(0, edge), fadeOut(0))));
}

Look lineBlastLook(ElementType fish, bool vertical) {
    const auto picture = glowing(fish, 1);
    // The arrow picture points right and angles run clockwise, so up is 270 and down is 90.
    // Direction and angle have to be changed together.
    addArrow(*picture, vertical ? Vec2(0, 1) : Vec2(-1, 0), vertical ? 270 : 180);
    addArrow(*picture, vertical ? Vec2(0, -1) : Vec2(1, 0), vertical ? 90 : 0);
    return {picture};
}

// One star twinkles in each corner in turn.
Look bombLook(ElementType fish) {
    struct Twinkle {
        Vec2 corner;
        float scale;
    };
    static const Twinkle twinkles[] = {
        {{0.9f, 0.9f}, 0.5f}, {{0.1f, 0.1f}, 0.33f}, {{0.9f, 0.1f}, 0.41f}, {{0.1f, 0.9f}, 0.33f}};

    const auto picture = glowing(fish, 2);
    const auto star = picture->add(sprite("game_bomb-star.png"));
    star->setOpacity(0);
    Actions round;
    for (const auto& [corner, scale] : twinkles) {
        // The star changes corner only while faded out, so the jump is not seen. Each twinkle
        // takes two pulses, so a round of four lasts 8 x 5/12, about 3.3 seconds.
        round.push_back(
            sequence(moveTo(0, corner * picture->size().extent()), scaleTo(0, scale),
                     together(scaleTo(pulseSeconds, 2 * scale), fadeIn(pulseSeconds), rotateBy(pulseSeconds, 90)),
                     together(scaleTo(pulseSeconds, scale), fadeOut(pulseSeconds), rotateBy(pulseSeconds, 90))));
    }
    star->run(forever(sequence(std::move(round))));
    return {picture};
}

Look colourfulLook(const Sitter& sitter) {
    const auto picture = sprite("game-color1.png");
    const auto addRing = [&](float secondsATurn, float degrees) {
        auto ring = picture->addCentred(sprite("game-color2.png"), -1);
        // Random starting angles keep neighbouring colourful fish from looking alike.
        ring->setRotation(randomReal(sitter.random, 0, 360));
        ring->run(forever(rotateBy(secondsATurn, degrees)));
        return ring;
    };
    const auto clockwise = addRing(3, 360);
    const auto anticlockwise = addRing(4, -360);
    const auto icon = picture->addCentred(sprite(GameUtils::targetSpriteFrameName(sitter.piece.getElementType())), -2);
    icon->setScale(0.8f);

    // The colour is read when the function is called, so the piece must have its new type by then.
    // The piece is held by reference and has to outlive this function.
    const auto showNewColour = [=, &piece = sitter.piece] {
        const std::string newIcon(GameUtils::targetSpriteFrameName(piece.getElementType()));
        // Fading out and in takes 2 x 1/6 second, the same third of a second as the spin, and the
        // icon is swapped while invisible.
        return together(on(clockwise, rotateBy(1.f / 3, 720)), on(anticlockwise, rotateBy(1.f / 3, -720)),
                        on(icon, sequence(fadeOut(blendSeconds), showPicture(newIcon), fadeIn(blendSeconds))));
    };
    return {picture, showNewColour, true};
}

Look electrifiedLook(const Sitter& sitter) {
    const auto picture = sprite(GameUtils::targetSpriteFrameName(sitter.piece.getElementType()));
    picture->addCentred(sitter.looping("npc_eel3.csb", 60));
    return {picture};
}

} // namespace

Look fishLook(const Sitter& sitter) {
    const ElementType fish = sitter.piece.getElementType();
    switch (const int status = sitter.piece.getElementStatus()) {
    case FishStatus::Plain:
        return sitter.still(GameUtils::targetSpriteFrameName(fish), fmt::format("base_{}.csb", fishLetter(fish)), 0);
    case FishStatus::RowBlast: return lineBlastLook(fish, false);
    case FishStatus::ColumnBlast: return lineBlastLook(fish, true);
    case FishStatus::Magic: return {sitter.looping("base_super.csb")};
    case FishStatus::Bomb: return bombLook(fish);
    case FishStatus::Sad:
    case FishStatus::Frozen: return {sprite(pictureOf(fish, status))};
    case FishStatus::Colourful: return colourfulLook(sitter);
    case FishStatus::Electrified: return electrifiedLook(sitter);
    default: return {};
    }
}

// Between plain on the one side and sad or frozen on the other, the old picture melts into the new.
void showFishChange(const Sitter& sitter, Node& picture, int fromStatus) {
    GameElement& fish = sitter.piece;
    // Plain is 0, the lowest status, so sorting handles both directions at once: Sad to Plain and
    // Plain to Sad both give (0, 5). Sad to Frozen gives (5, 7) and is left without a blend. The
    // braces choose the overload that returns values; the two-argument one returns references,
    // which could dangle.
    const auto [plain, other] = std::minmax({fromStatus, fish.getElementStatus()});
    if (plain != FishStatus::Plain || !isOneOf(other, FishStatus::Sad, FishStatus::Frozen)) return;

    const bool cured = fromStatus == FishStatus::Sad;
    picture.setOpacity(0);
    // The old picture hangs on the piece, not on the new picture, which starts at opacity 0. Its
    // sequence drives both fades, so they stay together even after the extra pulse of a cured
    // fish, and it then removes itself.
    fish.addCentred(sprite(pictureOf(fish.getElementType(), fromStatus)))
        ->run(sequence(cured ? pulse(1.1f, 0.125f) : delay(0),
                       together(fadeOut(blendSeconds), on(picture.self(), fadeIn(blendSeconds))), removeSelf()));
}

} // namespace qv
