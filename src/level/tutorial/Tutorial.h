#pragma once

#include "level/Level.h"
#include "level/tutorial/Scripts.h"

namespace qv {

class PropsBar;

// Leads the player through a level's script, and shows the pages that introduce new pieces.
// When the board is not as a page expects, the script is dropped and the level goes on as an ordinary one.
class Tutorial final {
public:
    // `onLessonEnd` runs when a lesson ends with a tap and not with a move.
    Tutorial(const Level& level, PropsBar& propsBar, Callback onLessonEnd);

    void introduce(const std::vector<Placement>& newKinds, Callback then);

    // Called when the board is at rest. Returns whether the level may give hints from here on.
    bool teach();
    // Shows the script's last page if it is due; otherwise false, and `then` is not called.
    bool showTargetsMet(Callback then);
    // A move has been made.
    void dismiss();

    // Whether a swipe may end in this cell: on a swipe page, only within its two.
    bool allowsSwipeTo(int cell) const;

    const Page* currentPage() const { return page; }
    bool isShowing() const { return courseLayer && courseLayer->parent(); }
    // The page's words and mascot, in the screen's coordinates.
    Rect messageBounds() const;

private:
    bool isAsExpected(const Page& next) const;
    void show(const Lesson& lesson, std::size_t index);
    void endLesson(const Page& last);
    void present(Ref<Node> layer);
    Node& presentPage(const Page& shown);
    void keepClearOfCells(Node& message, const Page& shown) const;
    Ref<Node> shadeFor(const Page& shown) const;
    Rect cellRect(int cell) const;

    const Level& level;
    PropsBar& propsBar;
    Callback onLessonEnd;
    const Script* script;
    std::size_t courseStep = 0; // the lessons begun
    const Page* page = nullptr;
    Ref<Node> courseLayer;
    Rect courseDragRect;         // in the screen's coordinates, around a swipe page's two cells; empty on any other
    std::weak_ptr<Node> message; // on the page that is showing, if it has words
};

} // namespace qv
