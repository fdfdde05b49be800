/*
 * Builds a board by laying signs on an outline, then turns its cells into placements. Both trace
 * and lay put pieces from the pantry's legend onto the shared cells and note which tiers are
 * taken; lay looks for free room first, while trace does not. The drawing has to be finished
 * before toLevel, which only reads the cells. It flips y into rows that count from the bottom and
 * adds what the neighbours of a cell imply, such as the ends of belts.
 */
#include "levelgen/design/Sketch.h"

#include <cctype>

namespace qv::levelgen {
namespace {

using enum ElementType;
using enum GEOrientation;

constexpr int widestPair = 3;
constexpr double leastKept = 0.8;  // of a motif that the outline cuts
constexpr int oddsOfAlignment = 4; // a motif looks best on the floor or at half height

// The step in x and y: Right gives {1, 0} and Up gives {0, -1}, since y grows downwards here.
std::pair<int, int> stepTowards(GEOrientation direction) {
    return {(direction == Right) - (direction == Left), (direction == Down) - (direction == Up)};
}

// Makes sense only for pieces whose status is a direction, as it is used here for Line and
// Conveyor.
GEOrientation orientationOf(const PieceName& piece) {
    return static_cast<GEOrientation>(piece.status);
}

// Compares only which places are blank. A row whose two ends hold different signs still counts as
// symmetric.
bool isSymmetric(const Drawing& motif) {
    return std::ranges::all_of(motif.rows, [](const std::string& row) {
        return std::equal(row.begin(), row.end(), row.rbegin(),
                          [](char a, char b) { return (a == Drawing::blank) == (b == Drawing::blank); });
    });
}

// What lies under the fish comes first and what lies over them last, which is how an editor draws them.
int drawingOrder(const Placement& placed) {
    if (isOneOf(placed.type, SadFish, ColorfulFish, SeaGrass, ConveyorEnd, Channel, Door, Line)) return 2;
    return placed.isMain() ? 1 : 0;
}

} // namespace

// The pantry is kept by reference and must outlive the sketch. Cells are found by y * width + x,
// so each row of the outline must have the full width.
Sketch::Sketch(const Pantry& pantry, const Drawing& outline)
    : pantry(pantry), width(outline.width()), height(outline.height()) {
    for (const auto& row : outline.rows) {
        for (const char sign : row) cells.push_back({sign});
    }
}

// The blank cell lets callers look at a neighbour past the edge without a bounds check of their
// own.
const Sketch::Cell& Sketch::at(int x, int y) const {
    static const Cell hole;
    return x >= 0 && x < width && y >= 0 && y < height ? cells[y * width + x] : hole;
}

const PieceName* Sketch::find(int x, int y, ElementType type) const {
    const auto& pieces = at(x, y).pieces;
    const auto found = std::ranges::find(pieces, type, &PieceName::type);
    return found == pieces.end() ? nullptr : &*found;
}

void Sketch::trace(const Drawing& plane) {
    for (const Mark& mark : marksOf(plane, {}, 0, 0, false)) put(mark, Ingredient::Whole);
}

// Collects the positions where the motif fits and draws one of them. On a board 9 wide, a
// symmetric motif 3 wide may stand in the middle at column 3, or as a pair with its left copy at
// column 0 or 1, since 1 + 3 <= 9 / 2. A motif wider than widestPair goes only in the middle,
// symmetric or not.
bool Sketch::lay(const Drawing& motif, const Ingredient& ingredient, RandomEngine& random) {
    const int spareColumns = width - motif.width();
    const int spareRows = height - motif.height();
    const bool isNarrow = motif.width() <= widestPair;

    std::vector<Marks> choices;
    // The motif's bottom row may not pass lastRow: with rows 2 to 6 and a height of 3, top runs
    // from 2 to 4. A motif that is too tall never enters the loop, and lay returns false.
    for (int top = ingredient.firstRow; top <= std::min(spareRows, ingredient.lastRow + 1 - motif.height()); ++top) {
        // With 5 spare rows, tops 5 and 3 are aligned. Such a choice is entered four times, which
        // makes it four times as likely as another.
        const bool aligned = top == spareRows || top == (spareRows + 1) / 2;
        const auto consider = [&](int left, bool paired) {
            Marks marks = marksOf(motif, ingredient, left, top, paired);
            if (fit(marks, ingredient)) choices.insert(choices.end(), aligned ? oddsOfAlignment : 1, marks);
        };
        if (spareColumns >= 0 && spareColumns % 2 == 0 && (!isNarrow || isSymmetric(motif)))
            consider(spareColumns / 2, false);
        for (int left = 0; isNarrow && left + motif.width() <= width / 2; ++left) consider(left, true);
    }
    if (choices.empty()) return false;
    for (const Mark& mark : randomOneOf(random, choices)) put(mark, ingredient.tier);
    return true;
}

Sketch::Marks Sketch::marksOf(const Drawing& motif, const Ingredient& ingredient, int left, int top,
                              bool paired) const {
    Marks marks;
    for (int y = 0; y < motif.height(); ++y) {
        for (int x = 0; x < motif.width(); ++x) {
            char sign = motif.rows[y][x];
            // Signs from '1' up stand for the ingredient's pieces in order, so '2' becomes the
            // second. A sign below '1' wraps round to a huge number and, like a tone past the end
            // of the list, stays as drawn.
            if (const std::size_t tone = sign - '1'; tone < ingredient.pieces.size()) sign = ingredient.pieces[tone];
            if (sign == Drawing::blank) continue;
            marks.push_back({left + x, top + y, sign});
            // On a board 9 wide, column 1 is mirrored to 7. The sign is swapped as well, for the
            // piece that the legend names as its mirror image.
            if (paired) marks.push_back({width - 1 - left - x, top + y, pantry.legend.at(sign).mirrored});
        }
    }
    return marks;
}

// Tiers are bits, so motifs of different tiers can share a cell. A Line also needs the cell that
// it points to.
bool Sketch::isFree(const Mark& mark, const Ingredient& ingredient) const {
    if (!exists(mark.x, mark.y) || (at(mark.x, mark.y).taken & ingredient.tier)) return false;
    const PieceName& piece = pantry.legend.at(mark.sign).pieces.front();
    if (piece.type != Line) return true;
    const auto [across, down] = stepTowards(orientationOf(piece));
    return exists(mark.x + across, mark.y + down);
}

// Removes the marks that are not free from the caller's list, so what is left is what lay puts
// down. If the motif may be cut, 8 of 10 marks are enough; otherwise none may be lost. For a pair,
// both copies count together.
bool Sketch::fit(Marks& marks, const Ingredient& ingredient) const {
    const std::size_t drawn = marks.size();
    std::erase_if(marks, [&](const Mark& mark) { return !isFree(mark, ingredient); });
    return marks.size() >= drawn * (ingredient.mayBeCut ? leastKept : 1);
}

void Sketch::put(const Mark& mark, int tier) {
    Cell& cell = cells[mark.y * width + mark.x];
    cell.taken |= tier;
    for (const PieceName& piece : pantry.legend.at(mark.sign).pieces) cell.pieces.push_back(piece);
}

LevelFile Sketch::toLevel() const {
    LevelFile file{.columns = width, .rows = height};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (exists(x, y)) placeCell(file, x, y);
        }
    }
    // Has to follow the cells, because the gates are set by the pearls already among the
    // placements.
    if (std::ranges::count(file.placements, BlackPearl, &Placement::type) > 0) placePearlGates(file);
    return file;
}

void Sketch::placeCell(LevelFile& file, int x, int y) const {
    std::vector<Placement> placed;
    const auto add = [&](ElementType type, int status = 0, int group = 0) {
        placed.push_back({type, status, group, x, height - 1 - y});
    };
    for (const PieceName& piece : at(x, y).pieces) add(piece.type, piece.status);
    // The count comes before FireStack parts are dropped, so cells under a volcano are judged with
    // it still in them.
    if (std::ranges::count(placed, 1, drawingOrder) == 0) add(Random);
    if (!isVolcanoCorner(x, y)) std::erase_if(placed, [](const Placement& part) { return part.type == FireStack; });
    if (const auto end = beltEnd(x, y)) add(ConveyorEnd, static_cast<int>(*end));
    // The letter's case gives the way and the letter the group: 'B' is the In of group 2 and 'b'
    // its Out.
    if (const char portal = at(x, y).outline; std::isalpha(portal))
        add(Channel, std::isupper(portal) ? ChannelType::In : ChannelType::Out, std::tolower(portal) - 'a' + 1);

    // The sort must be stable to keep pieces of equal order as they were laid.
    std::ranges::stable_sort(placed, {}, drawingOrder);
    file.placements.insert(file.placements.end(), placed.begin(), placed.end());
}

// The closing end faces with the flow, and the starting end against it.
std::optional<GEOrientation> Sketch::beltEnd(int x, int y) const {
    const PieceName* belt = find(x, y, Conveyor);
    if (!belt) return std::nullopt;
    const GEOrientation flow = orientationOf(*belt);
    // With three belts in a row flowing right, the last has none ahead and gets Right, the middle
    // one is fed from the left and gets nothing, and the first gets Left. A belt of one cell gets
    // just the closing end.
    if (const auto [across, down] = stepTowards(flow); !find(x + across, y + down, Conveyor)) return flow;
    for (const auto direction : {Up, Right, Down, Left}) {
        const auto [across, down] = stepTowards(direction);
        const PieceName* feeder = find(x - across, y - down, Conveyor);
        if (feeder && orientationOf(*feeder) == direction) return std::nullopt;
    }
    return opposite(flow);
}

// A volcano is drawn on four cells and placed by its bottom-left one.
bool Sketch::isVolcanoCorner(int x, int y) const {
    // Looks left and below, as y + 1 is the row beneath. Volcanoes need a gap there: a FireStack
    // next to this corner on either side would hide it.
    return !find(x - 1, y, FireStack) && !find(x, y + 1, FireStack);
}

// New pearls come in over the first ones where the top row refills there, and otherwise wherever it does.
void Sketch::placePearlGates(LevelFile& file) const {
    std::vector<int> refilled;
    for (int x = 0; x < width; ++x) {
        // Row -1 lies under the floor. A column whose bottom cell is a hole or a portal's In gets
        // no collector.
        if (exists(x, height - 1) && !std::isupper(at(x, height - 1).outline))
            file.placements.push_back({BlackPearlCollector, 0, 0, x, -1});
        if (!exists(x, 0) || std::islower(at(x, 0).outline)) continue;
        refilled.push_back(x);
        const auto isPearlBelow = [x](const Placement& placed) {
            return placed.type == BlackPearl && placed.column == x;
        };
        if (std::ranges::any_of(file.placements, isPearlBelow)) file.blackPearlCreatorColumns.push_back(x);
    }
    if (file.blackPearlCreatorColumns.empty()) file.blackPearlCreatorColumns = refilled;
}

} // namespace qv::levelgen
