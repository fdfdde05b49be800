/*
 * Moves a content node behind a clipped window and keeps it between two limits. A touch runs
 * through grab, drag and letGo to release, which stops the content or starts a glide; the wheel
 * enters at release. Drags, glides and setOffset all move the content through moveContent, which
 * clamps the offset and tells the scroll listener. The table builds its rows from that listener,
 * and the page view overrides release to settle on a whole page.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"

namespace qv {
namespace {

constexpr float dragThreshold = 12;    // points that a finger may wander and still tap
constexpr double sampleSeconds = 0.03; // velocity is measured over at least this long
constexpr double restSeconds = 0.12;   // a finger that has stood still this long throws nothing
constexpr float friction = 3.5f;       // a glide loses this share of its speed a second
constexpr float slowestGlide = 20;
constexpr float pageTurnSeconds = 0.2f;

} // namespace

ScrollView::ScrollView(Size size, Ref<Node> content, Axis direction)
    : Node(size), content_(add(std::move(content))), axis(direction == Axis::Vertical ? 1 : 0) {
    content_->setAnchor(Anchor::bottomLeft);
    content_->setPosition({0, 0});
    moveContent(direction == Axis::Vertical ? minOffset() : maxOffset());
    // A glide covers about speed / friction points, so multiplying the wheel's points by friction
    // makes it travel nearly that far. The speed still left is added, so that quick turns of the
    // wheel build up.
    onTouch({.began = [this](const Touch&) { return grab(), true; },
             .moved = [this](const Touch& touch) { drag(touch); },
             .ended = [this](const Touch&) { letGo(); },
             .cancelled = [this](const Touch&) { release(0); },
             .wheel = [this](float points) { return release(-points * friction + velocity), true; }});
}

// Content that is smaller than the view stays at the top or the left.
float ScrollView::minOffset() const {
    // In a view 400 high, content of 1000 gives -600, and the offset runs from there to 0. Content
    // of 150 gives 250 for both limits, which pins it to the top. Across, the limit is capped at
    // 0, which pins small content to the left.
    const float slack = size().extent()[axis] - content_->size().extent()[axis];
    return axis == 1 ? slack : std::min(slack, 0.f);
}

float ScrollView::maxOffset() const {
    return std::max(minOffset(), 0.f);
}

void ScrollView::setOffset(float offset) {
    // Stops a running glide first, as its next step would move the content away again.
    stopActions();
    velocity = 0;
    moveContent(offset);
}

void ScrollView::moveContent(float offset) {
    Vec2 position = content_->position();
    position[axis] = std::clamp(offset, minOffset(), maxOffset());
    content_->setPosition(position);
    if (scrolled) scrolled();
}

void ScrollView::grab() {
    setOffset(offset());
    dragged_ = false;
    sampledOffset = offset();
    sampledTime = engine().time();
}

void ScrollView::drag(const Touch& touch) {
    // Until the threshold is passed, the way is measured from where the touch began, and
    // afterwards from its previous place. The first accepted move therefore catches up on the
    // whole distance.
    const float travelled = toLocal(touch.location)[axis] - toLocal(dragged_ ? touch.previous : touch.start)[axis];
    if (!dragged_ && std::abs(travelled) < dragThreshold) return;
    dragged_ = true;
    moveContent(offset() + travelled);

    const double elapsed = engine().time() - sampledTime;
    // Moves that come too soon are left to add up. With one every 0.016 seconds, every second one
    // is measured; 12 points in 0.032 seconds make 375 points a second.
    if (elapsed < sampleSeconds) return;
    velocity = (offset() - std::exchange(sampledOffset, offset())) / static_cast<float>(elapsed);
    sampledTime = engine().time();
}

void ScrollView::letGo() {
    // The velocity changes only when a drag is measured, so after a pause it would still hold the
    // old speed. The age of the last sample shows the pause.
    release(engine().time() - sampledTime < restSeconds ? velocity : 0);
}

void ScrollView::release(float pointsPerSecond) {
    setOffset(offset());
    // The limit also keeps the logarithm in glide above zero, and with it the duration.
    if (std::abs(pointsPerSecond) > slowestGlide) glide(pointsPerSecond);
}

// The speed decays exponentially, so the way covered is known for any moment and the frame rate does not matter.
void ScrollView::glide(float pointsPerSecond) {
    // The time until the speed has fallen to slowestGlide: from 2000 points a second, ln(100) /
    // 3.5 is about 1.3 seconds, in which the content travels (2000 - 20) / 3.5, about 566 points.
    const float seconds = std::log(std::abs(pointsPerSecond) / slowestGlide) / friction;
    velocity = pointsPerSecond;
    run(tween(seconds, 0, seconds, [this, from = offset(), pointsPerSecond](float elapsed) {
        velocity = pointsPerSecond * std::exp(-friction * elapsed);
        const float wanted = from + (pointsPerSecond - velocity) / friction;
        moveContent(wanted);
        // The offset differs from the wanted one once moveContent has clamped it. The content has
        // then reached an end, and setOffset stops the glide there.
        if (offset() != wanted) setOffset(wanted);
    }));
}

void ScrollView::drawBranch(DrawList& list, const Paint& paint) {
    list.scissored(boundsOf(paint.transform, {0, 0, width(), height()}), [&] { Node::drawBranch(list, paint); });
}

TableView::TableView(Size size, float rowHeight, RowBuilder buildRow)
    : ScrollView(size, make<Node>()), rowHeight(rowHeight), buildRow(std::move(buildRow)) {
    // Rows are built only through this listener, so another onScroll on a table would take its
    // place and leave new rows unbuilt.
    onScroll([this] { showRowsInView(); });
}

void TableView::reload(int rows) {
    const float fromTop = offset() - minOffset();
    rowCount = rows;
    content().removeChildren();
    content().setSize({width(), rowCount * rowHeight});
    // The new size must be in place first, since it changes the limits. In a view 400 high, going
    // from 20 to 30 rows of 50 moves the minimum from -600 to -1100, so an offset of -500 becomes
    // -1000, still 100 from the top. This call also builds the rows.
    setOffset(minOffset() + fromTop);
}

void TableView::centreOn(int index) {
    // Row 10 of 20, each 50 high, has its centre 475 above the content's bottom. In a view 400
    // high the offset becomes -275, which puts that centre at 200. Near the ends the clamp wins.
    setOffset(rowHeight * (index - rowCount + 0.5f) + height() / 2);
}

Node* TableView::row(int index) const {
    const auto found = std::ranges::find(content().children(), index, &Node::tag);
    return found == content().children().end() ? nullptr : found->get();
}

void TableView::showRowsInView() {
    const float fromTop = offset() - minOffset();
    const int first = static_cast<int>(fromTop / rowHeight);
    const int last = std::min(static_cast<int>((fromTop + height()) / rowHeight), rowCount - 1);
    // Goes over a copy, because remove changes the list of children.
    for (const auto& shown : std::vector(content().children())) {
        if (shown->tag() < first || shown->tag() > last) shown->remove();
    }
    for (int index = first; index <= last; ++index) {
        if (row(index)) continue;
        // Row 0 is at the top while positions count from the bottom, hence the reversed index.
        const auto fresh =
            content().addAt(make<Node>(Size{width(), rowHeight}), {0, (rowCount - 1 - index) * rowHeight});
        fresh->setTag(index);
        buildRow(*fresh, index);
    }
}

PageView::PageView(Size size) : ScrollView(size, make<Node>(), Axis::Horizontal) {}

Node& PageView::addPage() {
    const float left = content().width();
    content().setSize({left + width(), height()});
    return *content().addAt(make<Node>(size()), {left, 0});
}

void PageView::release(float pointsPerSecond) {
    const int lastPage = std::max(static_cast<int>(content().children().size()) - 1, 0);
    // The page nearest to where a glide would have ended. With pages 300 wide, an offset of -300
    // and a speed of -700, that is (300 + 200) / 300, which rounds to page 2. However hard the
    // throw, the next line allows one page's turn at most.
    const int nearest = static_cast<int>(std::lround(-(offset() + pointsPerSecond / friction) / width()));
    const int target = std::clamp(std::clamp(nearest, page - 1, page + 1), 0, lastPage);
    setOffset(offset());
    // The page turn runs on the content, not on the view, so setOffset does not stop an earlier
    // one.
    content().stopActions();
    content().run(moveTo(pageTurnSeconds, {-target * width(), 0}, Ease::SineOut));
    if (std::exchange(page, target) != target && pageChanged) pageChanged();
}

} // namespace qv
