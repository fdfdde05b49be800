#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Touch.h"
#include "engine/render/Paint.h"

namespace qv {

class DrawList;
class Timers;

// A place in the scene's tree. A parent owns its children, and a node owns its actions, timers and listeners, so their
// callbacks may capture `this` or any ancestor. Everything here may be called from a constructor, except self.
class Node : public std::enable_shared_from_this<Node> {
public:
    static constexpr int noTag = -1;

    Node();
    explicit Node(Size size);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    Ref<Node> self() { return shared_from_this(); }

    // Children draw by z, then in the order added; negative z draws behind the parent.
    template <class T>
    Ref<T> add(Ref<T> child, int z = 0) {
        adopt(child, z);
        return child;
    }
    template <class T>
    Ref<T> addAt(Ref<T> child, Vec2 position, int z = 0) {
        child->setPosition(position);
        return add(std::move(child), z);
    }
    template <class T>
    Ref<T> addAtFraction(Ref<T> child, Vec2 fraction, int z = 0) {
        child->setNormalizedPosition(fraction);
        return add(std::move(child), z);
    }
    template <class T>
    Ref<T> addCentred(Ref<T> child, int z = 0) {
        return addAtFraction(std::move(child), Anchor::centre, z);
    }

    // The node and all under it lose their actions, timers and listeners, but stay alive until the frame ends.
    void remove();
    void removeChildren();
    void removeChild(std::string_view name);

    Node* parent() const { return parent_; }
    const std::vector<Ref<Node>>& children() const { return children_; }
    Node* child(std::string_view name) const;
    bool onStage() const { return stage != Stage::Off; }

    const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int z() const { return z_; }
    void setZ(int z);

    // Where the anchor point stands in the parent.
    Vec2 position() const { return normalized && parent_ ? position_ * parent_->size_.extent() : position_; }
    void setPosition(Vec2 position) { position_ = position, normalized = false; }
    // A fraction of the parent's size, which it follows.
    void setNormalizedPosition(Vec2 fraction) { position_ = fraction, normalized = true; }
    float x() const { return position().x; }
    float y() const { return position().y; }

    // A fraction of the node's own size: the point by which it is placed, scaled and turned.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor, placedByCorner = false; }

    Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    Vec2 centre() const { return size_.centre(); } // in the node's own coordinates

    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    float opacity() const { return opacity_; }
    void setOpacity(float opacity) { opacity_ = opacity; }
    void setCascadeOpacity(bool on) { cascadesOpacity = on; }
    // The tint of the node's own picture or text. Its alpha is not used.
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    // A promise that nothing under the node is drawn farther than this from its position, in the parent's points,
    // which lets the whole branch be skipped while it is off screen.
    void setDrawRadius(float radius) { drawRadius = radius; }

    Vec2 toWorld(Vec2 local) const;
    Vec2 toLocal(Vec2 world) const;
    Vec2 worldPosition() const { return parent_ ? parent_->toWorld(position()) : position(); }
    Rect boundingBox() const; // in the parent's coordinates
    bool contains(Vec2 world) const;

    // Actions and timers wait while the node is off stage. One that is started during a frame begins with the next.
    void run(Action action, int tag = noTag);
    void stopActions();
    void stopAction(int tag);
    int actionCount() const;
    bool isRunning(int tag) const;

    // Setting a key again replaces its timer.
    void after(std::string_view key, float delay, Callback callback);
    void every(std::string_view key, float interval, Callback callback);
    void every(std::string_view key, float interval, float firstDelay, Callback callback);
    void everyFrame(std::string_view key, Callback callback);
    // Asks once a frame, and calls `then` the first time that the answer is yes.
    void when(std::string_view key, std::function<bool()> condition, Callback then);
    void cancelTimer(std::string_view key);
    bool hasTimer(std::string_view key) const;

    void listen(std::string_view event, Callback listener);
    void watch(std::string_view event, Callback listener); // listens, and runs the listener once now

    // A node has at most one touch listener, and hears nothing while it or an ancestor is hidden.
    void onTouch(TouchListener listener);
    void swallowTouches() { onTouch({}); }
    Ref<TouchListener> touchListener() const;
    // Whether a point is hidden from this node and all under it.
    virtual bool clipsAway(Vec2 /*world*/) const { return false; }

    // Wraps a callback that is kept elsewhere, such as a server reply's: it does nothing once the node has been
    // removed.
    template <class Function>
    auto whileAlive(Function function) {
        return [alive = lifeToken(), function = std::move(function)](auto&&... arguments) {
            if (!alive.expired()) function(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    void render(DrawList& list, const Paint& inherited);

protected:
    // Children hear each of these before their parent.
    virtual void onEnter() {}
    virtual void onEntryFinished() {}
    virtual void onExitStart() {}
    virtual void onExit() {}

    virtual void draw(DrawList& /*list*/, const Paint& /*paint*/) {}
    // The node itself between its children. Overridden by those that clip or pose their children.
    virtual void drawBranch(DrawList& list, const Paint& paint);

    void placeByCorner() { placedByCorner = true; }

private:
    friend class Engine;
    struct Activity;
    enum class Stage : std::uint8_t { Off, Entered, Settled, Leaving };
    static constexpr int inactive = -1;

    void adopt(Ref<Node> child, int z);
    void insertInOrder(Ref<Node> child);
    Ref<Node> takeOut(const Node& child);
    void forEachChild(void (Node::*step)());
    void enter();
    void finishEntry();
    void startExit();
    void exit();
    void leaveTree();

    Transform localTransform() const;
    Transform worldTransform() const;

    Activity& activity();
    Timers& wakeTimers();
    std::weak_ptr<void> lifeToken();
    void wake();
    void dropActivity();
    bool hasWork() const;
    void advanceActions(float seconds, std::uint64_t frame);
    void advanceTimers(float seconds, std::uint64_t frame);

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_; // in drawing order
    Ref<Activity> activity_;          // most nodes never need one
    std::string name_;
    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    float opacity_ = 255;
    float drawRadius = 0;
    Color color_;
    int tag_ = noTag;
    int z_ = 0;
    unsigned arrival = 0; // its turn among the siblings
    unsigned arrivals = 0;
    int activeSlot = inactive;
    Stage stage = Stage::Off;
    bool visible_ = true;
    bool normalized = false;
    bool placedByCorner = false;
    bool cascadesOpacity = false;
};

} // namespace qv
