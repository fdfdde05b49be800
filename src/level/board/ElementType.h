#pragma once

#include <string_view>

namespace qv {

// Every kind of thing on the board. The numbers are stored in the introductions' done-flags.
enum class ElementType {
    Random = 0, // in level files only: any fish
    FishRed = 1,
    FishGreen = 2,
    FishBlue = 3,
    FishYellow = 4,
    FishPurple = 5, // drawn orange
    FishWhite = 6,  // drawn purple
    SadFish = 7,    // in level files only, like the next: a fish in that mood
    ColorfulFish = 8,
    Hedgehog = 11, // the pufferfish
    Shark = 12,
    IceBlock = 13,
    SnowBlock = 14,
    HermitCrab = 15,
    ElectricEel = 16,
    ElectricEelHouse = 17,
    Shell = 18,
    CoralSeed = 19,
    Coral = 20,
    TortoiseEgg = 21,
    Numismatics = 22, // the coin
    Snail = 23,
    SnailWay = 24,
    SnailWayMark = 25,
    SeaGrass = 26,
    SeaGrassStack = 27,
    Dolphin = 28,   // never made; it would look like the next
    FireStack = 29, // the volcano, which covers 2 x 2 cells
    Butterfly = 30,
    BlackPearl = 31,
    BlackPearlCollector = 32,
    Venom = 33,
    Octopus = 34,
    Conveyor = 35,
    ConveyorEnd = 36,
    Channel = 37,
    Door = 38,
    Jellyfish = 39,
    JellyfishPink = 40,
    JellyfishColor = 41,
    Line = 42, // a wall on one side of its cell
    ButterflyKeeper = 43,
};

// A piece's status is a number whose meaning depends on its kind. Crabs, eggs, shells and jellyfish count their hits.
// clang-format off
namespace FishStatus { enum { Plain, RowBlast, ColumnBlast, Magic, Bomb, Sad, Colourful, Frozen, Electrified }; }
namespace HedgehogStatus { enum { Small, Medium, FullGrown }; }
namespace IceStatus { enum { Thinnest = 0, ThickestLayer = 2, ThinnestBlock = 3, Thickest = 5 }; }
namespace CrabStatus { enum { Out = 3 }; }
namespace EggStatus { enum { Whole, Cracked, Hatched }; }
namespace ShellStatus { enum { Shut = 0, Ajar = 3, Open = 4 }; }
namespace JellyfishStatus { enum { PinkLastHit = 1, ColorLastHit = 3 }; }
namespace SleeperStatus { enum { Awake, Asleep }; } // sharks and octopuses
namespace SnailStatus { enum { Plain, Super }; }
namespace SnailWayStatus { enum { Plain, Lit }; }
namespace SnailWayMarkStatus { enum { Begin, End }; }
namespace VolcanoStatus { enum { Body, TopLeft, TopRight, BottomLeft, BottomRight }; }
namespace DoorStatus { enum { Closed, Open }; }
namespace ChannelType { enum { In, Out }; }
// clang-format on

// The status of belts, their ends, sea-grass stacks and walls.
enum class GEOrientation { Up, Right, Down, Left };

constexpr GEOrientation opposite(GEOrientation direction) {
    return static_cast<GEOrientation>((static_cast<int>(direction) + 2) % 4);
}

template <class T, class... Options>
constexpr bool isOneOf(T value, Options... options) {
    return ((value == options) || ...);
}

constexpr bool isFishElement(ElementType type) {
    return type >= ElementType::FishRed && type <= ElementType::FishWhite;
}

constexpr bool isJellyfishElement(ElementType type) {
    return type >= ElementType::Jellyfish && type <= ElementType::JellyfishColor;
}

constexpr bool isCanMoveByPlayer(ElementType type) {
    using enum ElementType;
    return isFishElement(type) || isOneOf(type, Hedgehog, Numismatics, Butterfly, BlackPearl);
}

// What only the force prop can swap.
constexpr bool isCanForceMove(ElementType type) {
    using enum ElementType;
    return isJellyfishElement(type) || isOneOf(type, Shark, HermitCrab, Shell, CoralSeed, TortoiseEgg, Venom);
}

// Whether the kind fills its cell, where the others are layers. Ice does so too from ThinnestBlock on.
constexpr bool isMainElement(ElementType type) {
    using enum ElementType;
    return type <= ColorfulFish || isCanMoveByPlayer(type) || isCanForceMove(type) ||
           isOneOf(type, ElectricEel, Snail, SeaGrassStack, Dolphin, FireStack, Octopus);
}

// The letter in the names of a fish's pictures.
constexpr char fishLetter(ElementType fish) {
    return std::string_view("rgbywp")[static_cast<int>(fish) - 1];
}

} // namespace qv
