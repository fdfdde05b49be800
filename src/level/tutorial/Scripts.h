#pragma once

#include <optional>

#include "level/board/Board.h"

// What the first four levels teach, page by page.
namespace qv {

// What a page needs to find in some cells. The refill is random, so it may not be there.
struct Expectation {
    Cells cells;
    std::optional<ElementType> type;
    std::optional<int> status;
};

struct Page {
    // What shows through the shade. A swipe is from the first of the page's cells to the second.
    enum class Shows { Nothing, Cells, Swipe, Targets, StepsAndTargets, PropsBar };

    std::string_view key;
    Shows shows;
    Cells cells;
    float messageHeight; // as a share of the window's
    bool flip;           // the mascot stands on the right
    std::vector<Expectation> expects;
};

// The pages shown when the board comes to rest, each after a tap on the one before.
using Lesson = std::vector<Page>;

struct Script {
    std::vector<Lesson> lessons;
    std::optional<Page> targetsMet; // shown before bonus time to a player who has had every lesson
};

// Null for a level without one.
const Script* scriptOf(int level);

} // namespace qv
