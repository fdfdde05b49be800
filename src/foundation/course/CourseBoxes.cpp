/*
 * Builds the speech boxes of the tutorials. Both public functions prepare their content, let
 * mascotBox set it beside the mascot on a strip, and wrap the result in a holder. Flipping mirrors
 * the finished box, so the words and the content are mirrored once beforehand and come out
 * readable.
 */
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/ScrollView.h"
#include "foundation/course/CourseUtils.h"
#include "foundation/ui/Labels.h"
#include "foundation/ui/Panels.h"

namespace qv::CourseUtils {
namespace {

constexpr float leastHeight = 210;
constexpr float verticalPadding = 120;
constexpr Color promptColor{120, 174, 107};

// A flipped box is mirrored as a whole, and whatever must stay readable is mirrored back.
void mirrorIf(bool flip, Node& node) {
    if (flip) node.setScale(node.scale() * Vec2(-1, 1));
}

void addPrompt(Node& box, std::string_view key, bool flip) {
    const auto arrow = sprite("course-arrow.png");
    box.addAt(arrow, {box.width() - arrow->width() / 2 - 4, -15 - arrow->height() / 2});
    const auto words = label(localized(key), 18, promptColor);
    // The words end 2 points to the left of the arrow, whatever their length in the current
    // language.
    mirrorIf(flip, *box.addAt(words, arrow->position() - Vec2((arrow->width() + words->width()) / 2 + 2, 0)));
}

Ref<Node> mascotBox(const Ref<Node>& content, bool flip, std::string_view promptKey) {
    // Content 60 high would need 180 and gets the least height, 210; content 200 high gets 320.
    const auto box = messageStrip(std::max(leastHeight, content->height() + verticalPadding));
    const auto mascot = sprite("window-course-mascot.png");
    // The mascot's top stays at the least height, so a taller box grows above it.
    box->addAt(mascot, {0.15f * box->width(), leastHeight - mascot->height() / 2});
    if (!promptKey.empty()) addPrompt(*box, promptKey, flip);

    // A scroll view is otherwise placed by its bottom-left corner and would sit off centre.
    content->setAnchor(Anchor::centre);
    mirrorIf(flip, *box->addAt(content, box->centre() + Vec2(mascot->width() / 2, 0)));
    mirrorIf(flip, *box);
    return box;
}

// The holder also keeps the mirroring to itself: a caller may set the scale of the node it gets
// without undoing the flip.
Ref<Node> centredOnOrigin(Ref<Node> box) {
    auto holder = make<Node>(box->size());
    holder->add(std::move(box));
    return holder;
}

} // namespace

Ref<Node> createCourseMsgNode(std::string text, bool flip, bool withContinue) {
    const auto message = bodyLabel(std::move(text));
    message->setAlignment(Align::Left);
    message->limitWidth(getCourseContentWidth());
    return centredOnOrigin(mascotBox(message, flip, withContinue ? "CourseContinue" : ""));
}

Ref<Node> createCourseBoxNode(Ref<Node> content, bool flip, bool withContinue) {
    const Size window{content->width(), engine().windowSize().height / 2};
    // The box is then measured by the scroll view, so its height stays within half the window plus
    // the padding.
    if (content->height() > window.height) content = make<ScrollView>(window, content);

    const auto box = mascotBox(content, flip, withContinue ? "CourseContinueSpace" : "");
    // Holds a plain pointer, because a Ref to the box inside its own handler would keep it alive
    // for ever.
    box->onTouch({.began = [box = box.get()](const Touch& touch) { return box->contains(touch.location); }});
    return centredOnOrigin(box);
}

float getCourseContentWidth() {
    return 0.7f * engine().windowSize().width - 60;
}

} // namespace qv::CourseUtils
