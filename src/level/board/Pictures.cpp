/*
 * Decides what a piece looks like from its type and status. lookOf tries fish first, then the
 * table of plain pictures, and last a switch for the pieces that need more, such as an action on a
 * tap. Sitter's helpers build the timelines and actions, and showChange adds a passing animation
 * over a picture that has just been replaced. A Look without a picture is a valid answer, and
 * leaves the piece empty and without size.
 */
#include "level/board/Pictures.h"

#include <algorithm>
#include <span>

#include <fmt/core.h>

#include "engine/actions/Actions.h"
#include "engine/nodes/Timeline.h"
#include "foundation/ui/FrameAnimation.h"
#include "level/board/GameElement.h"
#include "level/effects/Motions.h"

namespace qv {
namespace {

using enum ElementType;

// Marks a table row that fits its type in every status.
constexpr int anyStatus = -1;

// The pieces that are no more than a picture or a looping timeline.
struct PlainLook {
    // The ending of `file` settles how it is shown: ".csb" is a looping timeline, anything else a
    // sprite.
    ElementType type;
    int status;
    std::string_view file;
};

// The first fitting row wins, so a row for one status has to stand before an anyStatus row of the
// same type. Statuses with no row here, such as a small hedgehog or a whole egg, fall through to
// the switch in lookOf.
constexpr PlainLook plainLooks[] = {
    {Hedgehog, HedgehogStatus::Medium, "npc_puffer2.csb"},
    {Hedgehog, HedgehogStatus::FullGrown, "target-puffer.png"},
    {Shark, SleeperStatus::Awake, "npc_shark1.csb"},
    {Shark, SleeperStatus::Asleep, "npc_shark2.csb"},
    {SnowBlock, anyStatus, "snowblock.png"},
    {HermitCrab, 0, "npc_crab1.csb"},
    {HermitCrab, 1, "npc_crab2.csb"},
    {HermitCrab, 2, "npc_crab3.csb"},
    {HermitCrab, CrabStatus::Out, "target-crab.png"},
    {ElectricEel, anyStatus, "npc_eel1.csb"},
    {ElectricEelHouse, anyStatus, "silkworm0.png"},
    {Shell, 0, "npc_shell1.csb"},
    {Shell, 1, "npc_shell2.csb"},
    {Shell, 2, "npc_shell3.csb"},
    {Shell, ShellStatus::Ajar, "npc_shell4.csb"},
    {Coral, anyStatus, "game-map-coral.png"},
    {TortoiseEgg, EggStatus::Cracked, "npc_turtle2.csb"},
    {TortoiseEgg, EggStatus::Hatched, "target-turtle.png"},
    {Snail, SnailStatus::Plain, "npc_snail.csb"},
    {Snail, SnailStatus::Super, "npc_snail_super.csb"},
    {SnailWay, SnailWayStatus::Plain, "game-fish-conch-way-1.png"},
    {SnailWay, SnailWayStatus::Lit, "game-fish-conch-way-2.png"},
    {SeaGrass, anyStatus, "game-map-wrack.png"},
    {BlackPearl, anyStatus, "target-black.png"},
    {BlackPearlCollector, anyStatus, "game-map-black.png"},
    {Octopus, SleeperStatus::Awake, "npc_octopus1.csb"},
    {Octopus, SleeperStatus::Asleep, "npc_octopus4.csb"},
};

// All jellyfish share one timeline and differ in its bell.
constexpr PlainLook jellyfishBells[] = {
    {Jellyfish, anyStatus, "ovnm1.png"}, {JellyfishPink, 0, "ovnm21.png"},  {JellyfishPink, 1, "ovnm2.png"},
    {JellyfishColor, 0, "ovnm31.png"},   {JellyfishColor, 1, "ovnm32.png"}, {JellyfishColor, 2, "ovnm33.png"},
    {JellyfishColor, 3, "ovnm3.png"},
};

// Empty when no row fits, which callers take as a sign to look elsewhere or show nothing.
std::string_view fileOf(const GameElement& piece, std::span<const PlainLook> table) {
    const auto row = std::ranges::find_if(table, [&](const PlainLook& look) {
        return piece.is(look.type) && isOneOf(look.status, anyStatus, piece.getElementStatus());
    });
    return row == table.end() ? "" : row->file;
}

float secondsFor(int frames) {
    return frames / TimelineData::framesPerSecond;
}

// The look holds a function rather than an action, so each play gets a new action of its own.
Look wiggling(std::string_view picture) {
    return {sprite(picture), [] { return wobbleTwice(5); }};
}

// Loops its first frames, and plays those from `tapFrame` on once when it is tapped.
Look reacting(const Sitter& sitter, std::string_view file, int loopEnd, int tapFrame) {
    const auto timeline = sitter.looping(file, loopEnd);
    // The timeline is captured by plain reference, because the action runs on that very timeline;
    // owning it from there would tie the two in a cycle. The delay lasts as long as the tap part:
    // from frame 40 to a last frame of 100 it waits 60 frames, and then the loop starts again.
    return {timeline, [&timeline = *timeline, loopEnd, tapFrame] {
                timeline.play(tapFrame, timeline.lastFrame());
                return sequence(delay(secondsFor(timeline.lastFrame() - tapFrame)),
                                [&timeline, loopEnd] { timeline.loop(0, loopEnd); });
            }};
}

Look jellyfishLook(const Sitter& sitter) {
    const auto bell = fileOf(sitter.piece, jellyfishBells);
    // A status without a bell in the table gets no picture at all.
    if (bell.empty()) return {};
    const auto timeline = sitter.looping("npc_jellyfish3.csb");
    timeline->setPicture("Sprite_3", bell);
    return {timeline};
}

// Statuses count from 0 and the files from 1, so a way's beginning, status 0, shows mark1.
Look snailWayMarkLook(int status) {
    const auto mark = sprite(fmt::format("game-fish-conch-way-mark{}.png", status + 1));
    mark->run(spin(4));
    return {mark};
}

Look keeperLook(const Sitter& sitter) {
    // A bare timeline has no size, and setElementStatus would give the piece a single cell's. The
    // node around it carries the larger size.
    const auto picture = make<Node>(Size{155, 130});
    picture->addCentred(sitter.looping("npc_bf2.csb"));
    return {picture};
}

} // namespace

Ref<Timeline> Sitter::looping(std::string_view file, int lastFrame) const {
    auto timeline = make<Timeline>(file);
    // A negative lastFrame stands for the whole timeline.
    const int last = lastFrame < 0 ? timeline->lastFrame() : lastFrame;
    // The random frame keeps pieces of one kind from moving in step.
    timeline->loop(0, last, randomInt(random, 0, last));
    return timeline;
}

Action Sitter::frames(std::string_view name, int count, float delay, bool pingPong) const {
    // Each call adds a slot to the piece's list for the animation's key, and GameElement::onExit
    // removes the animations by these keys. The pointer holds only until the list grows again, so
    // it must not be kept beyond the call.
    return CommonUtils::createFSAnimate(name, count, delay, pingPong, &frameAnimationNames.emplace_back());
}

Look Sitter::still(std::string_view picture, std::string tapFile, int firstFrame) const {
    return {sprite(picture), [&piece = piece, tapFile = std::move(tapFile), firstFrame] {
                const auto timeline = make<Timeline>(tapFile);
                timeline->play(firstFrame, timeline->lastFrame());
                piece.showStandIn(timeline);
                return sequence(delay(secondsFor(timeline->lastFrame() - firstFrame)),
                                [&piece] { piece.dropStandIn(); });
            }};
}

Look lookOf(const Sitter& sitter) {
    const GameElement& piece = sitter.piece;
    const int status = piece.getElementStatus();
    if (piece.isFish()) return fishLook(sitter);
    // The table comes before the switch, so a case below sees only the statuses that the table
    // lacks.
    if (const auto file = fileOf(piece, plainLooks); !file.empty()) {
        return file.ends_with(".csb") ? Look{sitter.looping(file)} : Look{sprite(file)};
    }

    switch (piece.getElementType()) {
    case Hedgehog:
        return status == HedgehogStatus::Small ? sitter.still("scarab_10.png", "npc_puffer1.csb", 40) : Look{};
    // The picture's number is one above the status: status 0 shows game-map-ice1.png.
    case IceBlock: return {sprite(fmt::format("game-map-ice{}.png", status + 1))};
    // Reached by shells in a status past those in the table; the timeline is not started here.
    case Shell: return {make<Timeline>("npc_shell4.csb")};
    case CoralSeed: return reacting(sitter, "npc_coral.csb", 30, 40);
    case TortoiseEgg: return status == EggStatus::Whole ? wiggling("brid10.png") : Look{};
    case Numismatics: return wiggling("target-money.png");
    case SnailWayMark: return snailWayMarkLook(status);
    case SeaGrassStack: return seaGrassStackLook(sitter);
    case Dolphin:
    case FireStack: return volcanoLook(sitter);
    case Butterfly: return reacting(sitter, "npc_bf3.csb", 20, 20);
    case Venom: return {sitter.looping("npc_octopus3.csb", 60)};
    case Conveyor: return conveyorLook(sitter);
    case ConveyorEnd: return conveyorEndLook(sitter);
    case Channel: return channelLook(sitter);
    case Door: return doorLook(sitter);
    case Jellyfish:
    case JellyfishPink:
    case JellyfishColor: return jellyfishLook(sitter);
    case Line: return wallLook(sitter);
    case ButterflyKeeper: return keeperLook(sitter);
    default: return {};
    }
}

void showChange(const Sitter& sitter, Node& picture, int fromStatus) {
    GameElement& piece = sitter.piece;
    if (piece.isFish()) return showFishChange(sitter, picture, fromStatus);
    // The thickest ice has no thicker picture that it could have come from.
    if (!piece.is(IceBlock) || piece.getElementStatus() >= IceStatus::Thickest) return;

    // The picture for a status is numbered status + 1, so status + 2 is the ice one step thicker.
    // At status 3 the piece already shows ice4, and ice5 breaks up on top of it and then removes
    // itself. Only fish make use of fromStatus.
    const auto thicker = fmt::format("game-map-ice{}", piece.getElementStatus() + 2);
    piece.addCentred(sprite(thicker + ".png"))->run(sequence(playFrames(thicker, 6), removeSelf()));
}

} // namespace qv
