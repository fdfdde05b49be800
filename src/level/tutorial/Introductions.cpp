/*
 * Picks the kinds of piece in a level that still need introducing, and builds the page that
 * presents them. The chosen placements link the two steps: their type and status select both the
 * picture and the text of a row.
 */
#include "level/tutorial/Introductions.h"

#include <algorithm>

#include <fmt/core.h>

#include "foundation/course/CourseUtils.h"
#include "foundation/course/Shades.h"
#include "foundation/text/LocalLanguage.h"
#include "foundation/ui/Labels.h"
#include "level/board/GameElement.h"

namespace qv {
namespace {

using enum ElementType;

constexpr float rowGap = 30;
constexpr float textGap = 15;

// The status in which a kind is shown. Ice has two introductions: as a layer and as a block.
int shownStatus(const Placement& courseEntry) {
    switch (courseEntry.type) {
    case SadFish: return FishStatus::Sad;
    case ColorfulFish: return FishStatus::Colourful;
    case IceBlock: return courseEntry.isMain() ? IceStatus::Thickest : IceStatus::ThickestLayer;
    default: return 0;
    }
}

// Only for ice does the status enter the code; the other kinds go by their type alone.
int introductionCode(const Placement& courseEntry) {
    return static_cast<int>(courseEntry.type) * 100 | (courseEntry.type == IceBlock ? shownStatus(courseEntry) : 0);
}

Ref<Node> introductionRow(const Placement& courseEntry, float width) {
    const int status = shownStatus(courseEntry);
    const auto text = bodyLabel(
        localized(fmt::format("Course_Element_{}_{}", static_cast<int>(courseEntry.type), status)), FontSize::medium);
    // The limit must be set before the row is made, because wrapping decides the text's height and
    // a long text makes the row taller than a cell.
    text->limitWidth(width - cellSize - textGap);
    text->setAnchor(Anchor::left);

    const auto row = make<Node>(Size{width, std::max(cellSize, text->height())});
    const float middle = row->height() / 2;
    const float drop = courseEntry.type == Line                  ? 32
                       : courseEntry.type == BlackPearlCollector ? 26.5f
                                                                 : 0; // both are drawn off-centre
    // These two are statuses of a fish rather than pieces to draw, so a red fish stands in and
    // wears the status.
    const auto piece =
        make<GameElement>(isOneOf(courseEntry.type, SadFish, ColorfulFish) ? FishRed : courseEntry.type, status);
    shrinkToFit(*row->addAt(piece, {cellSize / 2, middle - drop}), cellSize);
    row->addAt(text, {cellSize + textGap, middle});
    return row;
}

} // namespace

std::vector<Placement> takeNewKinds(const LevelFile& file) {
    std::vector<Placement> kinds;
    for (const Placement& placed : file.placements) {
        // Skipped before the question below is asked, so these are never recorded as introduced.
        if (isOneOf(placed.type, Random, SnailWayMark, ConveyorEnd)) continue;
        // Asking also records the kind as introduced, so a kind placed twenty times gets one row,
        // and a second call for the same file finds nothing new.
        if (CourseUtils::elementNeedCourseAndOver(introductionCode(placed))) kinds.push_back(placed);
    }
    std::ranges::stable_sort(kinds, {}, &Placement::type);
    return kinds;
}

// Expects at least one kind; with none, the content's height would be negative.
Ref<Node> introductionPage(const std::vector<Placement>& newKinds) {
    const float width = CourseUtils::getCourseContentWidth();
    const auto content = make<Node>();
    // Cancels the gap under the first row. Rows 80 and 100 high then start at 0 and 110, and the
    // content ends at 210 with no gap at either edge.
    float top = -rowGap;
    // Rows are stacked upwards, so going backwards puts the first kind at the top.
    for (auto kind = newKinds.rbegin(); kind != newKinds.rend(); ++kind) {
        const auto row = content->addAt(introductionRow(*kind, width), {0, top + rowGap});
        top = row->y() + row->height();
    }
    content->setSize({width, top});

    const auto page = Shades::full();
    page->addCentred(CourseUtils::createCourseBoxNode(content, true, true));
    return page;
}

} // namespace qv
