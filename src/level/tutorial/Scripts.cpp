/*
 * Holds the tutorial as a constant table and finds a level's part of it. The place in the table is
 * the level's index, so entries cannot be reordered or inserted without moving lessons to other
 * levels. Each entry nests lessons, then pages, then perhaps a closing page for when the targets
 * are met. On a swipe page, {55, 56, 47, 38} asks for a swipe from 55 to 56, while 47 and 38
 * merely show through the shade.
 */
#include "level/tutorial/Scripts.h"

namespace qv {
namespace {

using enum ElementType;
using Shows = Page::Shows;

// These two names fill a page's `flip`, so true has to remain the right side.
constexpr bool left = false; // where the mascot stands
constexpr bool right = true;

// clang-format off
const Script scripts[] = {
    // Matches, line blasts and the magic fish.
    {{{{"Course_0", Shows::StepsAndTargets, {}, 4.f / 5, right},
       {"Course_1", Shows::Swipe, {55, 56, 47, 38}, 1.f / 3, right}},
      {{"Course_2", Shows::Nothing, {}, 0.5f, right},
       {"Course_3", Shows::Cells, {29, 38, 55, 57}, 1.f / 3, right},
       {"Course_4", Shows::Swipe, {11, 2, 0, 1, 3}, 0.5f, right, {{{11, 0, 1, 3}, FishGreen}, {{2}, FishRed}}}},
      {{"Course_5", Shows::Cells, {2}, 0.5f, right, {{{2}, FishGreen, FishStatus::ColumnBlast}}},
       {"Course_6", Shows::Swipe, {10, 1, 2, 3}, 0.5f, right, {{{10, 2, 3}, FishGreen}, {{1}, FishWhite}}}},
      {{"Course_7", Shows::Swipe, {26, 25, 7, 16, 34, 43}, 2.f / 3, left,
        {{{26, 7, 16, 34, 43}, FishGreen}, {{25}, FishWhite}}}},
      {{"Course_8", Shows::Cells, {7}, 0.5f, left, {{{7}, FishGreen, FishStatus::Magic}}},
       {"Course_9", Shows::Swipe, {7, 8}, 0.5f, left}}},
     Page{"Course_10", Shows::Targets, {}, 4.f / 5, right}},

    // The bomb.
    {{{{"Course_11", Shows::Swipe, {40, 39, 37, 38, 48, 57}, 1.f / 3, right}},
      {{"Course_12", Shows::Cells, {39}, 1.f / 3, right, {{{39}, FishRed, FishStatus::Bomb}}},
       {"Course_13", Shows::Swipe, {39, 30, 28, 29}, 1.f / 3, right, {{{39, 28, 29}, FishRed}, {{30}, FishGreen}}}},
      {{"Course_14", Shows::Nothing, {}, 0.5f, right}}}},

    // Two magic fish.
    {{{{"Course_15", Shows::Swipe, {42, 41, 23, 32, 50, 59}, 1.f / 4, left}},
      {{"Course_16", Shows::Swipe, {24, 15, 13, 14, 16, 17}, 0.5f, left,
        {{{24, 13, 14, 16, 17}, FishYellow}, {{15}, FishWhite}}}},
      {{"Course_17", Shows::Swipe, {14, 15}, 0.5f, left, {{{14, 15}, {}, FishStatus::Magic}}}}},
     Page{"Course_18", Shows::Nothing, {}, 0.5f, left}},

    // The props.
    {{{{"Course_24", Shows::PropsBar, {}, 0.3f, left}}}},
};
// clang-format on

} // namespace

// The pointer leads into the static table, so a caller may keep it, and references to its pages,
// without owning anything. Indices 0 to 3 have a script; 4 and negative ones give null.
const Script* scriptOf(int level) {
    return level >= 0 && level < std::ssize(scripts) ? &scripts[level] : nullptr;
}

} // namespace qv
