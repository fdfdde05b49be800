/*
 * Keeps the tree of nodes, leads them on and off the stage, and draws them. A node goes from Off
 * to Entered and Settled, then through Leaving back to Off, and in each step its children go
 * before its own hook. Hooks may change the tree, so stages and parents are checked again after
 * they have run. Drawing goes down from render to drawBranch, which hands the combined transform
 * and opacity to the children.
 */
#include "engine/nodes/Node.h"

#include <algorithm>
#include <cmath>

#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"

namespace qv {

Node::Node() = default;

Node::Node(Size size) : size_(size) {}

// A child's callbacks may hold the child itself; dropping them here frees a branch that never reached the stage.
Node::~Node() {
    for (const auto& child : children_) {
        // A child may outlive this node through another Ref and must not point to it then.
        child->parent_ = nullptr;
        child->dropActivity();
    }
}

void Node::adopt(Ref<Node> child, int z) {
    // A child that already has a parent leaves it first, exit hooks included.
    child->remove();
    child->parent_ = this;
    child->z_ = z;
    child->arrival = arrivals++;
    // Must come before the entry, so that the child's hooks find it in its place among the
    // children.
    insertInOrder(child);
    if (stage == Stage::Entered || stage == Stage::Settled) child->enter();
    // The stage is read anew, as a hook run by enter may have taken this node off the stage.
    if (stage == Stage::Settled) child->finishEntry();
}

void Node::insertInOrder(Ref<Node> child) {
    // Equal z falls back on the order of arrival: a node with arrival 2 that returns to z 0 lands
    // between those with arrivals 1 and 4, not at the end.
    const auto order = [](const Ref<Node>& node) { return std::pair(node->z_, node->arrival); };
    const auto place = std::ranges::upper_bound(children_, order(child), {}, order);
    children_.insert(place, std::move(child));
}

Ref<Node> Node::takeOut(const Node& child) {
    // The child must be in the list, since the result is used without a check.
    const auto place = std::ranges::find(children_, &child, &Ref<Node>::get);
    auto taken = std::move(*place);
    children_.erase(place);
    return taken;
}

void Node::setZ(int z) {
    z_ = z;
    // takeOut finds the node by address, not by order, so z_ may already have changed.
    if (parent_) parent_->insertInOrder(parent_->takeOut(*this));
}

void Node::remove() {
    if (!parent_) return;
    engine().removedNodes.push_back(self());
    // The hooks run while the node still has its parent and its place in the list, so they can
    // still reach both.
    leaveTree();
    if (parent_) std::exchange(parent_, nullptr)->takeOut(*this); // unless an exit hook has done it already
}

void Node::removeChildren() {
    while (!children_.empty()) children_.back()->remove();
}

void Node::removeChild(std::string_view name) {
    if (Node* found = child(name)) found->remove();
}

Node* Node::child(std::string_view name) const {
    const auto found = std::ranges::find(children_, name, &Node::name_);
    return found == children_.end() ? nullptr : found->get();
}

// A hook may add and remove nodes, so this walks a copy; each step skips a node that is not ready for it.
void Node::forEachChild(void (Node::*step)()) {
    for (const auto& child : std::vector(children_)) {
        // The hook of an earlier sibling may have removed this child or moved it to another
        // parent.
        if (child->parent_ == this) (child.get()->*step)();
    }
}

void Node::enter() {
    // Under a parent that is off the stage nothing happens; the parent's own entry will bring the
    // child in later.
    if (stage != Stage::Off || (parent_ && !parent_->onStage())) return;
    stage = Stage::Entered;
    if (hasWork()) wake();
    forEachChild(&Node::enter);
    // A child's hook may have removed this node meanwhile, and then it must not be told that it
    // entered.
    if (stage == Stage::Entered) onEnter();
}

void Node::finishEntry() {
    if (stage != Stage::Entered) return;
    stage = Stage::Settled;
    forEachChild(&Node::finishEntry);
    if (stage == Stage::Settled) onEntryFinished();
}

void Node::startExit() {
    if (stage == Stage::Off || stage == Stage::Leaving) return;
    // Set before any hook runs, so that a hook that removes this node again does not start a
    // second exit.
    stage = Stage::Leaving;
    forEachChild(&Node::startExit);
    onExitStart();
}

void Node::exit() {
    if (stage == Stage::Off) return;
    stage = Stage::Off;
    // The slot is emptied and not erased, as erasing would shift the other nodes' slots.
    if (activeSlot != inactive) engine().activeNodes[std::exchange(activeSlot, inactive)] = nullptr;
    forEachChild(&Node::exit);
    onExit();
}

void Node::leaveTree() {
    startExit();
    exit();
    dropActivity();
}

Transform Node::localTransform() const {
    Vec2 across{scale_.x, 0};
    Vec2 up{0, scale_.y};
    if (rotation_ != 0) {
        const float sine = std::sin(glm::radians(rotation_));
        const float cosine = std::cos(glm::radians(rotation_));
        across = Vec2(cosine, -sine) * scale_.x;
        up = Vec2(sine, cosine) * scale_.y;
    }
    const Vec2 pivot = anchor_ * size_.extent();
    // The pivot stays put while the node turns and scales about it. With size 100 by 50, a centred
    // anchor and position (200, 100), the pivot is (50, 25) and the origin (150, 75), or (200,
    // 100) when placed by the corner.
    const Vec2 origin = position() + (placedByCorner ? pivot : Vec2()) - across * pivot.x - up * pivot.y;
    // Listed column by column, as glm stores matrices: across, up, origin.
    return {across.x, across.y, 0, up.x, up.y, 0, origin.x, origin.y, 1};
}

Transform Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * localTransform() : localTransform();
}

Vec2 Node::toWorld(Vec2 local) const {
    return apply(worldTransform(), local);
}

Vec2 Node::toLocal(Vec2 world) const {
    return apply(glm::inverse(worldTransform()), world);
}

Rect Node::boundingBox() const {
    return boundsOf(localTransform(), {0, 0, width(), height()});
}

bool Node::contains(Vec2 world) const {
    return Rect{0, 0, width(), height()}.contains(toLocal(world));
}

void Node::render(DrawList& list, const Paint& inherited) {
    if (!visible_) return;
    if (drawRadius > 0) {
        // Tested in the parent's coordinates, before this node's own transform is worked out. A
        // miss skips the whole branch, so the radius has to cover the children too; 0 turns the
        // test off.
        const Rect reach = Rect::around(position(), {2 * drawRadius, 2 * drawRadius});
        if (!list.shows(boundsOf(inherited.transform, reach))) return;
    }
    // opacity_ runs to 255 and a Paint's opacity to 1: 51 under an inherited 0.5 gives 0.1.
    drawBranch(list, {inherited.transform * localTransform(), inherited.opacity * opacity_ / 255, color_});
}

void Node::drawBranch(DrawList& list, const Paint& paint) {
    // The colour is not passed down. Without cascading, the children start from 1 and so escape
    // the opacity of all nodes above.
    const Paint passedDown{paint.transform, cascadesOpacity ? paint.opacity : 1};
    auto child = children_.begin();
    // Relies on children_ being sorted by z: those below 0 come first and lie behind this node's
    // own drawing.
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->render(list, passedDown);
    draw(list, paint);
    for (; child != children_.end(); ++child) (*child)->render(list, passedDown);
}

} // namespace qv
