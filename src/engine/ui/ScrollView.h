#pragma once

#include "engine/nodes/Node.h"

namespace qv {

// A window on a larger node, moved along one axis by dragging, by its own momentum or by the wheel. It is placed by its
// bottom-left corner and stops at the content's ends.
class ScrollView : public Node {
public:
    enum class Axis { Horizontal, Vertical };

    // Starts at the content's top or left end.
    ScrollView(Size size, Ref<Node> content, Axis axis = Axis::Vertical);

    // Where the content's bottom or left edge stands in the view. The minimum shows its top or right end.
    float offset() const { return content_->position()[axis]; }
    void setOffset(float offset);
    float minOffset() const;
    float maxOffset() const;

    void onScroll(Callback listener) { scrolled = std::move(listener); }
    // Whether the latest touch has dragged the content, and so was no tap.
    bool dragged() const { return dragged_; }
    Node& content() const { return *content_; }

    bool clipsAway(Vec2 world) const override { return !contains(world); }

protected:
    virtual void release(float pointsPerSecond);
    void drawBranch(DrawList& list, const Paint& paint) override;

private:
    void moveContent(float offset);
    void grab();
    void drag(const Touch& touch);
    void letGo();
    void glide(float pointsPerSecond);

    Ref<Node> content_;
    int axis;
    Callback scrolled;
    bool dragged_ = false;
    float velocity = 0;
    float sampledOffset = 0; // where the content was when its velocity was last measured
    double sampledTime = 0;
};

// Rows of one height, from the top down. Only those in view exist; each is built when it scrolls in.
class TableView final : public ScrollView {
public:
    // Fills an empty node of the row's size.
    using RowBuilder = std::function<void(Node& row, int index)>;

    TableView(Size size, float rowHeight, RowBuilder buildRow);

    // Builds the rows anew and keeps the distance scrolled from the top.
    void reload(int rowCount);
    void centreOn(int index);
    Node* row(int index) const; // null while it is out of view

private:
    void showRowsInView();

    float rowHeight;
    int rowCount = 0;
    RowBuilder buildRow;
};

// Pages side by side; it always comes to rest on one.
class PageView final : public ScrollView {
public:
    explicit PageView(Size size);

    Node& addPage();
    int currentPage() const { return page; }
    void onPageChanged(Callback listener) { pageChanged = std::move(listener); }

private:
    void release(float pointsPerSecond) override;

    int page = 0;
    Callback pageChanged;
};

} // namespace qv
