/*
 * Holds the tables that translate the words of level files into element types, statuses, icons and
 * boosters. The parser looks words up in them through `named`, which needs an exact match and
 * takes the first one. Several names may lead to one type, either with different statuses or as
 * plain synonyms, as "FireStack" and "Dolphin" do. The digits in a name need not equal the status:
 * "IceBlock_5" is status 0 and "IceBlock_0" is status 5.
 */
#include "level/board/LevelNames.h"

#include <algorithm>

namespace qv {
namespace {

using enum ElementType;

// clang-format off
constexpr PieceName pieces[] = {
    {"Random", Random},
    {"FishRed", FishRed}, {"FishGreen", FishGreen}, {"FishBlue", FishBlue},
    {"FishYellow", FishYellow}, {"FishPurple", FishPurple}, {"FishWhite", FishWhite},
    {"SadFish", SadFish}, {"ColorfulFish", ColorfulFish},
    {"Hedgehog_0", Hedgehog, 0}, {"Hedgehog_1", Hedgehog, 1}, {"Hedgehog_2", Hedgehog, 2},
    {"Shark", Shark},
    {"IceBlock_5", IceBlock, 0}, {"IceBlock_4", IceBlock, 1}, {"IceBlock_3", IceBlock, 2},
    {"IceBlock_2", IceBlock, 3}, {"IceBlock_1", IceBlock, 4}, {"IceBlock_0", IceBlock, 5},
    {"SnowBlock", SnowBlock},
    {"HermitCrab_0", HermitCrab, 0}, {"HermitCrab_1", HermitCrab, 1}, {"HermitCrab_2", HermitCrab, 2},
    {"ElectricEel", ElectricEel}, {"ElectricEelHouse", ElectricEelHouse},
    {"Shell", Shell},
    {"CoralSeed", CoralSeed}, {"Coral", Coral},
    {"TortoiseEgg_0", TortoiseEgg, 0}, {"TortoiseEgg_1", TortoiseEgg, 1},
    {"Numismatics", Numismatics},
    {"Snail", Snail}, {"SnailWay", SnailWay}, {"SnailWayBegin", SnailWayMark, 0}, {"SnailWayEnd", SnailWayMark, 1},
    {"SeaGrass", SeaGrass},
    {"SeaGrassStackUp", SeaGrassStack, 0}, {"SeaGrassStackRight", SeaGrassStack, 1},
    {"SeaGrassStackDown", SeaGrassStack, 2}, {"SeaGrassStackLeft", SeaGrassStack, 3},
    {"FireStack", FireStack}, {"Dolphin", FireStack},
    {"Butterfly", Butterfly},
    {"BlackPearl", BlackPearl}, {"BlackPearlCollector", BlackPearlCollector},
    {"Venom", Venom}, {"Octopus", Octopus},
    {"Conveyor_Up", Conveyor, 0}, {"Conveyor_Right", Conveyor, 1},
    {"Conveyor_Down", Conveyor, 2}, {"Conveyor_Left", Conveyor, 3},
    {"ConveyorEnd_Up", ConveyorEnd, 0}, {"ConveyorEnd_Right", ConveyorEnd, 1},
    {"ConveyorEnd_Down", ConveyorEnd, 2}, {"ConveyorEnd_Left", ConveyorEnd, 3},
    {"Channel_In", Channel, 0}, {"Channel_Out", Channel, 1},
    {"DoorClose", Door, 0}, {"DoorOpen", Door, 1},
    {"Jellyfish", Jellyfish}, {"JellyfishPink", JellyfishPink}, {"JellyfishColor", JellyfishColor},
    {"Line_Top", Line, 0}, {"Line_Right", Line, 1}, {"Line_Bottom", Line, 2}, {"Line_Left", Line, 3},
};
// clang-format on

constexpr TargetName targets[] = {
    {"FishRed", FishRed, "target-r.png"},
    {"FishGreen", FishGreen, "target-g.png"},
    {"FishBlue", FishBlue, "target-b.png"},
    {"FishYellow", FishYellow, "target-y.png"},
    {"FishPurple", FishPurple, "target-w.png"},
    {"FishWhite", FishWhite, "target-p.png"},
    {"Hedgehog", Hedgehog, "target-puffer.png"},
    {"Shark", Shark, "target-shark.png"},
    {"IceBlock", IceBlock, "target-ice.png"},
    {"HermitCrab", HermitCrab, "target-crab.png"},
    {"ElectricEel", ElectricEel, "target-eel.png"},
    {"TortoiseEgg", TortoiseEgg, "target-turtle.png"},
    {"Numismatics", Numismatics, "target-money.png"},
    {"Snail", Snail, "target-conch.png"},
    {"BlackPearl", BlackPearl, "target-black.png"},
    {"Venom", Venom, "target-venom.png"},
    {"Jellyfish", Jellyfish, "target-jellyfish.png"},
};

// These strings are matched against the whole of the map's "Props", so a map can recommend one
// booster at most.
constexpr BoosterName boosters[] = {
    {"Defibrillator", PropsType::Defibrillator},
    {"Sonar", PropsType::Sonar},
    {"Depressant", PropsType::Depressant},
    {"Torch", PropsType::Torch},
    {"Hammer", PropsType::Hammer},
    {"Incubator", PropsType::Incubator},
    {"Shovel", PropsType::Shovel},
    {"Somnifacient", PropsType::Somnifacient},
    {"Spongia", PropsType::Spongia},
    {"Psychedelic", PropsType::Psychedelic},
    {"Sucker", PropsType::Sucker},
    {"Weeder", PropsType::Weeder},
};

} // namespace

// The tables are constants that last as long as the program, so pointers that `named` returns into
// them stay valid. Changing a name here makes readObject silently drop the objects that still use
// the old one.
std::span<const PieceName> pieceNames() {
    return pieces;
}

// Targets go by type alone, without a status: the target is "Hedgehog", while the pieces are
// "Hedgehog_0" to "Hedgehog_2".
std::span<const TargetName> targetNames() {
    return targets;
}

std::span<const BoosterName> boosterNames() {
    return boosters;
}

// Weights are stored by type, so a status would be lost on the way; only names of status 0 are let
// through. "Hedgehog_0" may spawn, "Hedgehog_1" may not.
bool canSpawn(const PieceName& piece) {
    return piece.status == 0 &&
           (isFishElement(piece.type) || isOneOf(piece.type, SadFish, ColorfulFish, Hedgehog, CoralSeed, Numismatics));
}

std::string_view GameUtils::targetSpriteFrameName(ElementType type) {
    // Each type has one row in the table, so the first match is the only one.
    const auto* target = std::ranges::find(targets, type, &TargetName::type);
    return target == std::end(targets) ? "" : target->icon;
}

} // namespace qv
