/*
 * Edits one line of text as the engine's typing target. A tap ends the editing of the previous
 * target, registers this box and starts the caret blinking; insertText and deleteBackward then
 * change the label until endEditing clears the target. Whether the box is being edited is asked of
 * the engine, so there is no flag here to keep in step.
 */
#include "engine/ui/EditBox.h"

#include "engine/actions/Actions.h"
#include "engine/core/Engine.h"
#include "engine/nodes/Layer.h"

namespace qv {
namespace {

constexpr float blinkSeconds = 0.5f;
constexpr std::size_t longestText = 256; // bytes; far more than fits, so that a huge paste is cut short cheaply

bool continuesCharacter(char byte) {
    return (byte & 0xC0) == 0x80;
}

bool isControl(char byte) {
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7f';
}

} // namespace

EditBox::EditBox(Size size, float fontSize, Color color) : label(addCentred(make<Label>("", fontSize, color))) {
    setSize(size);
    // The caret is a child of the label, fixed to its right edge, so it follows the text as that
    // grows and shrinks.
    caret = label->addAtFraction(make<ColorLayer>(color), Anchor::right);
    caret->setSize({3, fontSize});
    caret->setAnchor(Anchor::left);
    caret->setVisible(false);
}

bool EditBox::editing() const {
    return engine().typingTarget() == this;
}

void EditBox::touchEnded(const Touch& touch) {
    if (editing() || !contains(touch.location)) return;
    if (TypingTarget* other = engine().typingTarget()) other->endEditing();
    engine().setTypingTarget(this);
    caret->run(forever(sequence(show(), delay(blinkSeconds), hide(), delay(blinkSeconds))));
    if (editingBegan) editingBegan();
}

void EditBox::endEditing() {
    if (!editing()) return;
    // Cleared before the listener runs, so that a listener which calls endEditing again returns at
    // once.
    engine().setTypingTarget(nullptr);
    caret->stopActions();
    caret->setVisible(false);
    if (editingEnded) editingEnded();
}

void EditBox::insertText(std::string_view utf8) {
    std::string longer = (text() + std::string(utf8)).substr(0, longestText);
    std::erase_if(longer, isControl);
    label->setText(std::move(longer));
    while (label->width() > width()) deleteBackward();
}

// Removes one whole UTF-8 character: for "é", bytes C3 A9, the loop drops A9 and the line after it
// drops C3. Empty text stays empty.
void EditBox::deleteBackward() {
    std::string shorter = text();
    while (!shorter.empty() && continuesCharacter(shorter.back())) shorter.pop_back();
    if (!shorter.empty()) shorter.pop_back();
    label->setText(std::move(shorter));
}

} // namespace qv
