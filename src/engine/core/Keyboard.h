#pragma once

#include <string_view>

namespace qv {

// Whatever has the keyboard's focus. The platform hands it what is typed or pasted; see Engine::typingTarget.
class TypingTarget {
public:
    virtual void insertText(std::string_view utf8) = 0;
    virtual void deleteBackward() = 0;
    virtual void endEditing() = 0;

protected:
    ~TypingTarget() = default;
};

} // namespace qv
