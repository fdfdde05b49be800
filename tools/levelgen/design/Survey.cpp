/*
 * Reads facts off a level's placements without playing it.
 */
#include "levelgen/design/Survey.h"

#include <algorithm>

#include <fmt/core.h>

namespace qv::levelgen {

int countPlaced(const LevelFile& file, ElementType type) {
    return static_cast<int>(std::ranges::count(file.placements, type, &Placement::type));
}

Outline outlineOf(const LevelFile& file) {
    Outline outline{file.columns, std::vector<bool>(file.columns * file.rows)};
    for (const Placement& placed : file.placements) {
        // Side 0 makes a placement below the board, such as a pearl collector in row -1, mark
        // nothing. A FireStack marks two by two cells from its bottom-left one.
        const int side = placed.row < 0 ? 0 : placed.type == ElementType::FireStack ? 2 : 1;
        for (int row = placed.row; row < placed.row + side; ++row)
            std::fill_n(outline.cells.begin() + (file.rows - 1 - row) * file.columns + placed.column, side, true);
    }
    return outline;
}

std::string layoutOf(const LevelFile& file) {
    std::string text;
    // Fish all become type 0 but keep their status. Order counts: the same placements listed
    // differently give another text.
    for (const auto& [type, status, group, column, row] : file.placements)
        text += fmt::format("{},{},{},{} ", isFishElement(type) ? 0 : static_cast<int>(type), status, column, row);
    return text;
}

} // namespace qv::levelgen
