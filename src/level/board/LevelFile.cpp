/*
 * Reads a level's tile map into a LevelFile: its properties, its placements and its pearl creator
 * columns. readLevel fetches the text and parseLevel does the work, taking the properties first,
 * then the objects, and last a search for flaws that needs both. Unknown names and misplaced
 * objects are skipped quietly, while bad numbers and boards that cannot be built end in a Failure
 * with a readable reason.
 */
#include "level/board/LevelFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/core.h>

#include "engine/formats/TileMap.h"
#include "foundation/store/BinFile.h"
#include "foundation/store/Records.h"
#include "level/board/LevelNames.h"

namespace qv {
namespace {

// Every cell of the grid is kept, holes too, and one that holds a piece takes about a kilobyte with its grid picture:
// a full board of this many cells already takes a gigabyte.
constexpr int mostCells = 1 << 20;
static_assert(std::int64_t{TileMap::maxSide} * TileMap::maxSide <= std::numeric_limits<int>::max(),
              "the map reader keeps a cell's index, row x columns + column, within an int");
constexpr int largestCount = 1 << 30; // leaves the sums room

// Both are views into the list that was split, so an item must not outlive that text.
struct Item {
    std::string_view name;
    std::string_view value;
};

// "a:1,b" gives {a, 1} and {b, ""}. Empty items are dropped.
std::vector<Item> splitItems(std::string_view list) {
    std::vector<Item> items;
    while (!list.empty()) {
        const auto item = list.substr(0, list.find(','));
        // The last item has no comma after it, hence the min. For "a:1,b" the first pass removes 4
        // characters and leaves "b", and the second removes 1 rather than 2.
        list.remove_prefix(std::min(item.size() + 1, list.size()));
        const auto colon = item.find(':');
        // "a:" and "a" both get an empty value, and "a:1:2" gets the value "1:2", as only the
        // first colon splits.
        if (!item.empty()) items.push_back({item.substr(0, colon), colon == item.npos ? "" : item.substr(colon + 1)});
    }
    return items;
}

// Leading spaces are skipped, and text of nothing but spaces becomes empty rather than an
// out-of-range substr. Numbers beyond largestCount either way count as no number, and so does a
// NaN, which fails both comparisons.
template <class Number>
std::optional<Number> numberIn(std::string_view text) {
    const auto number = leadingNumber<Number>(text.substr(std::min(text.find_first_not_of(' '), text.size())));
    return number && *number >= -largestCount && *number <= largestCount ? number : std::nullopt;
}

Failure notANumber(std::string_view property, std::string_view text) {
    return {fmt::format(R"("{}" holds "{}", which is not a number)", property, text)};
}

// Objects that name nothing, or lie where their kind cannot, are left out.
void readObject(const TileMap& map, const TileMap::Object& object, LevelFile& file) {
    // Rounding forgives objects that sit slightly off the grid: with tiles 80 wide, an x of 158
    // gives 1.975 and so column 2.
    const float across = std::round(object.position.x / map.tileSize.width);
    const float up = std::round(object.position.y / map.tileSize.height);
    // Written as a negated whole so that a NaN is turned away too, and done before the casts,
    // because casting a float beyond int's range is undefined. Rows -1 and file.rows, just outside
    // the board, pass here for collectors and pearl creators.
    if (!(across >= 0 && across < file.columns && up >= -1 && up <= file.rows)) return;
    const int column = static_cast<int>(across);
    const int row = static_cast<int>(up);

    const auto name = map.tileProperty(object.gid, "Type");
    if (name == pearlCreatorName && row == file.rows) file.blackPearlCreatorColumns.push_back(column);

    const PieceName* piece = named(pieceNames(), name);
    // Row -1 takes collectors and nothing else, and collectors lie nowhere else. The row above the
    // top one is left to pearl creators.
    if (!piece || row == file.rows || (row == -1) != (piece->type == ElementType::BlackPearlCollector)) return;
    const int group = numberIn<int>(map.tileProperty(object.gid, "Group")).value_or(0);
    file.placements.push_back({piece->type, piece->status, group, column, row});
}

// Whether the cell of this placement is left to be filled with a fish of any colour.
bool leavesRandomFish(const LevelFile& file, const Placement& placed) {
    using enum ElementType;
    // A placement in row -1 has no cell on the board to fill.
    if (placed.row < 0 || placed.type == FireStack) return false;
    ElementType main = Random;
    for (const auto& other : file.placements) {
        if (other.column != placed.column || other.row != placed.row) continue;
        if (other.type == Snail || (other.type == SnailWayMark && other.status == SnailWayMarkStatus::Begin))
            return false;
        // The last main piece in the file's order decides. A sad or colourful fish does not count,
        // so a cell with nothing else still needs a random fish.
        if (other.isMain() && !isOneOf(other.type, SadFish, ColorfulFish)) main = other.type;
    }
    return main == Random;
}

// Reports the first flaw found. Naming a fish in "Element" is enough to pass the random fish
// check, whatever its weight.
std::optional<Failure> findFlaw(const LevelFile& file) {
    const bool spawnsFish =
        std::ranges::any_of(file.properties.weights, [](const auto& entry) { return isFishElement(entry.first); });
    for (const auto& placed : file.placements) {
        // The placement is the bottom-left cell, so the piece also needs the next row and column.
        // On a 9 x 9 board, row 8 or column 8 is already too far.
        if (placed.type == ElementType::FireStack &&
            (placed.row == file.rows - 1 || placed.column == file.columns - 1)) {
            return Failure{
                fmt::format("the 2 x 2 piece at column {}, row {} sticks out of the board", placed.column, placed.row)};
        }
        if (!spawnsFish && leavesRandomFish(file, placed)) {
            return Failure{R"(a cell asks for a random fish, but "Element" names no fish)"};
        }
    }
    return std::nullopt;
}

} // namespace

Result<LevelProperties> GameUtils::analyzeTMXProperties(const TileMap& map) {
    LevelProperties properties;
    for (const auto& [name, text] : splitItems(map.property("Target"))) {
        const TargetName* target = named(targetNames(), name);
        if (!target || text.empty()) continue;
        const auto count = numberIn<int>(text);
        if (!count) return notANumber("Target", text);
        // When a name comes twice, the later count wins.
        properties.targets[target->type] = *count;
    }

    for (const auto& [name, text] : splitItems(map.property("Element"))) {
        const PieceName* piece = named(pieceNames(), name);
        if (!piece || !canSpawn(*piece)) continue;
        // A piece named without a weight gets 0, which marks it as sharing what the others leave.
        const auto weight = text.empty() ? 0.0 : numberIn<double>(text);
        if (!weight) return notANumber("Element", text);
        properties.weights[piece->type] = *weight;
    }

    const auto steps = numberIn<int>(map.property("Step"));
    if (!steps) return notANumber("Step", map.property("Step"));
    properties.steps = *steps;

    std::vector<int> scores;
    // Scores are bare numbers without a colon, so each one arrives as an item's name. Those after
    // the third must still be numbers but are not used.
    for (const Item& item : splitItems(map.property("Score"))) {
        const auto score = numberIn<int>(item.name);
        if (!score) return notANumber("Score", item.name);
        scores.push_back(*score);
    }
    auto& stars = properties.starScores;
    if (scores.size() < stars.size()) return Failure{R"("Score" needs three star scores)"};
    // The score gauge is drawn, and the star marks placed on it, in shares of the third.
    if (scores[2] <= 0) return Failure{R"(the third star score in "Score" must be above 0)"};
    std::copy_n(scores.begin(), stars.size(), stars.begin());

    // A booster name that is not in the table leaves the recommendation unset and is no failure.
    if (const auto* booster = named(boosterNames(), map.property("Props"))) properties.recommended = booster->type;
    return properties;
}

Result<LevelFile> parseLevel(std::string_view tmx) {
    const auto map = parseTileMap(tmx);
    if (!map) return map.failure();
    // The assertion at the top keeps this product within an int for sides up to TileMap::maxSide.
    if (map->columns * map->rows > mostCells) return Failure{fmt::format("a board has at most {} cells", mostCells)};
    auto properties = GameUtils::analyzeTMXProperties(*map);
    if (!properties) return properties.failure();

    // The size has to be in place before the objects are read, as readObject checks each one
    // against it.
    LevelFile file{std::move(*properties), map->columns, map->rows};
    for (const auto& object : map->objects("Elements")) readObject(*map, object, file);
    if (auto flaw = findFlaw(file)) return std::move(*flaw);
    return file;
}

std::string levelFileName(int level) {
    // Level 0 is "level_1.tmx.bin".
    return fmt::format("level_{}.tmx.bin", level + 1);
}

Result<LevelFile> readLevel(int level) {
    const std::string name = levelFileName(level);
    const std::string text = CommonUtils::getBinFileContents(name);
    if (text.empty()) return Failure{name + ": the file is missing or empty"};
    auto file = parseLevel(text);
    // parseLevel does not know which file its text came from, so the name is added here.
    if (!file) return Failure{name + ": " + file.failure().reason};
    return file;
}

} // namespace qv
