#include "level/tutorial/Tutorial.h"

#include <algorithm>

#include "data/props/PropsInfo.h"
#include "foundation/course/CourseUtils.h"
#include "foundation/course/Shades.h"
#include "foundation/text/LocalLanguage.h"
#include "foundation/ui/Palette.h"
#include "level/hud/PropsBar.h"
#include "level/hud/TopBar.h"
#include "level/tutorial/Introductions.h"

namespace qv {
namespace {

using Shows = Page::Shows;

constexpr std::size_t abandoned = 127;
constexpr float promptRoom = 40; // the prompt to tap hangs under the strip of a page that waits for a tap
constexpr float gap = 8;

} // namespace

Tutorial::Tutorial(const Level& level, PropsBar& propsBar, Callback onLessonEnd)
    : level(level), propsBar(propsBar), onLessonEnd(std::move(onLessonEnd)), script(scriptOf(level.index)) {
    // The props come with a gift, so their lesson is the only one that is not repeated.
    const bool teachesProps = script && script->lessons.front().front().shows == Shows::PropsBar;
    if (teachesProps && !CourseUtils::isNeedCourse(CourseIdx::PropsBar)) script = nullptr;
}

void Tutorial::introduce(const std::vector<Placement>& newKinds, Callback then) {
    if (newKinds.empty()) return then();
    present(introductionPage(newKinds));
    Shades::closeOnTap(*courseLayer, std::move(then));
}

// A script that runs to the level's end gives no hints, except at the moment when it is dropped.
bool Tutorial::teach() {
    if (!script) return true;
    if (courseStep >= script->lessons.size()) return !script->targetsMet;
    show(script->lessons[courseStep++], 0);
    return courseStep == abandoned;
}

bool Tutorial::showTargetsMet(Callback then) {
    if (!script || !script->targetsMet || courseStep != script->lessons.size()) return false;
    ++courseStep;
    Shades::closeOnTap(presentPage(*script->targetsMet), [this, then] {
        dismiss();
        then();
    });
    return true;
}

void Tutorial::dismiss() {
    page = nullptr;
    courseDragRect = {};
    message.reset();
    if (courseLayer) std::exchange(courseLayer, nullptr)->remove();
}

bool Tutorial::allowsSwipeTo(int cell) const {
    return courseDragRect.empty() || courseDragRect.contains(level.worldPosition(cell));
}

bool Tutorial::isAsExpected(const Page& next) const {
    const auto isMet = [this](const Expectation& expected) {
        return std::ranges::all_of(expected.cells, [&](int cell) {
            const Piece piece = cell < std::ssize(level.board.blocks) ? level.board[cell].element : nullptr;
            return piece && piece->is(expected.type.value_or(piece->getElementType()),
                                      expected.status.value_or(piece->getElementStatus()));
        });
    };
    return std::ranges::all_of(next.expects, isMet);
}

void Tutorial::show(const Lesson& lesson, std::size_t index) {
    dismiss();
    if (index == lesson.size()) return endLesson(lesson.back());
    const Page& next = lesson[index];
    if (!isAsExpected(next)) {
        courseStep = abandoned;
        return;
    }

    Node& layer = presentPage(next);
    if (next.shows == Shows::Swipe) {
        const Rect from = cellRect(next.cells[0]);
        const Rect to = cellRect(next.cells[1]);
        layer.add(
            CourseUtils::createCourseDrag(level.worldPosition(next.cells[0]), level.worldPosition(next.cells[1])));
        Shades::letThrough(layer, {from, to});
        propsBar.propsSelect({}); // an armed prop would take the swipe for its own
        courseDragRect = {std::min(from.x, to.x), std::min(from.y, to.y),
                          std::max(from.right(), to.right()) - std::min(from.x, to.x),
                          std::max(from.top(), to.top()) - std::min(from.y, to.y)};
    } else {
        Shades::closeOnTap(layer, [this, &lesson, index] { show(lesson, index + 1); });
    }
}

void Tutorial::endLesson(const Page& last) {
    if (last.shows == Shows::PropsBar) {
        CourseUtils::setOver(CourseIdx::PropsBar);
        for (const PropsType prop : PropsBar::props) PropsInfo::changeNumOfProps(prop, 1);
    }
    onLessonEnd();
}

// A finger that still rests on the board or on a prop would act under the page when it is lifted. A dialog stays in
// front of the page, or each would block the other for good.
void Tutorial::present(Ref<Node> layer) {
    engine().touches().cancel();
    courseLayer = level.screenLayer->add(std::move(layer), overlayZ);
}

Node& Tutorial::presentPage(const Page& shown) {
    present(shadeFor(shown));
    page = &shown;
    const auto words = courseLayer->addAtFraction(
        CourseUtils::createCourseMsgNode(localized(shown.key), shown.flip, shown.shows != Shows::Swipe),
        {0.5f, shown.messageHeight});
    message = words;
    keepClearOfCells(*words, shown);
    return *courseLayer;
}

// At the height in the script, the strip of a few pages would hide the very cells that it talks about, even at its
// lowest, so there it moves to whichever side of them is nearer and has room.
void Tutorial::keepClearOfCells(Node& shown, const Page& of) const {
    if (of.shows != Shows::Cells && of.shows != Shows::Swipe) return;
    const Node& layer = *shown.parent();
    float low = layer.height();
    float high = 0;
    for (const int cell : of.cells) {
        const Rect hole = cellRect(cell);
        low = std::min(low, layer.toLocal({hole.x, hole.y}).y);
        high = std::max(high, layer.toLocal({hole.x, hole.top()}).y);
    }
    const Rect onScreen = messageBounds();
    const Vec2 corner = layer.toLocal({onScreen.x, onScreen.y});
    const Rect box{corner.x, corner.y, onScreen.width, onScreen.height};
    const float prompt = of.shows == Shows::Swipe ? 0 : promptRoom;
    if (box.y - prompt > high || box.top() < low) return;

    const float up = high + gap + prompt - box.y;
    const float down = box.top() - low + gap;
    const bool roomAbove = box.top() + up <= layer.height();
    const bool roomBelow = box.y - prompt - down >= 0;
    if (!roomAbove && !roomBelow) return;
    const bool goUp = roomAbove && (!roomBelow || up <= down);
    shown.setPosition(shown.position() + Vec2(0, goUp ? up : -down));
}

// The strip is drawn around the origin of the node that holds it.
Rect Tutorial::messageBounds() const {
    const auto words = message.lock();
    if (!isShowing() || !words || words->parent() != courseLayer.get() || words->children().empty()) return {};
    const Rect strip = words->children().front()->boundingBox();
    const Vec2 corner = words->toWorld({strip.x, strip.y});
    const Vec2 far = words->toWorld({strip.right(), strip.top()});
    return {std::min(corner.x, far.x), std::min(corner.y, far.y), std::abs(far.x - corner.x),
            std::abs(far.y - corner.y)};
}

Ref<Node> Tutorial::shadeFor(const Page& shown) const {
    const float width = level.screenLayer->width();
    std::vector<Rect> holes;
    std::vector<Shades::Spot> spots;
    switch (shown.shows) {
    case Shows::Nothing: return Shades::full();
    case Shows::PropsBar:
        return Shades::withSquareHoles({Rect::around({width / 2, propsBar.buttonsY()}, {width - 40, 140})});
    case Shows::Cells:
    case Shows::Swipe:
        for (const int cell : shown.cells) holes.push_back(cellRect(cell));
        return Shades::withSquareHoles(holes);
    case Shows::StepsAndTargets: spots.push_back(Shades::Spot::across(*level.topBar->stepsLabel)); [[fallthrough]];
    case Shows::Targets:
        for (const auto& [type, target] : level.targets) spots.push_back({target.icon->worldPosition(), cellSize});
    }
    return Shades::withSpotlights(spots);
}

Rect Tutorial::cellRect(int cell) const {
    const float side = cellSize * level.elementLayer->parent()->scale().x;
    return Rect::around(level.worldPosition(cell), {side, side});
}

} // namespace qv
