#pragma once

#include "engine/core/Keyboard.h"
#include "engine/nodes/Label.h"
#include "engine/ui/Control.h"

namespace qv {

// One line of typed text, without a background of its own. A tap begins the editing; the return key or a touch
// elsewhere ends it. It takes no more text than fits its width.
class EditBox final : public Control, public TypingTarget {
public:
    EditBox(Size size, float fontSize, Color color = {});

    const std::string& text() const { return label->text(); }
    void onEditingBegan(Callback listener) { editingBegan = std::move(listener); }
    void onEditingEnded(Callback listener) { editingEnded = std::move(listener); }

    void insertText(std::string_view utf8) override;
    void deleteBackward() override;
    void endEditing() override;

private:
    bool editing() const;
    void touchEnded(const Touch& touch) override;
    void touchMissed() override { endEditing(); }
    void onExitStart() override { endEditing(); }

    Ref<Label> label;
    Ref<Node> caret;
    Callback editingBegan;
    Callback editingEnded;
};

} // namespace qv
