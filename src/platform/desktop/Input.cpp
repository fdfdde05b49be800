/*
 * Translates SDL mouse and keyboard events into the engine's touches and typing. One flag,
 * touching, says whether a finger is down: a press on the phone sets it, and moves and releases
 * count only while it is set. Cancelling clears it, so the release that follows is ignored. Keys
 * go to the engine's current typing target, if there is one.
 */
#include "platform/desktop/Input.h"

#include <utility>

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/Keyboard.h"
#include "platform/desktop/Window.h"

namespace qv {
namespace {

constexpr float pointsPerNotch = 120;

bool isPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

} // namespace

void Input::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) press(world(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (touching) engine.touches().move(world(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        // A release ends a touch only if one began, so a press on the bars has no end either.
        if (event.button.button == SDL_BUTTON_LEFT && std::exchange(touching, false)) {
            engine.touches().end(world(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEWHEEL:
        // The wheel is ignored during a drag. Half a notch, as a fine wheel may report, scrolls 60
        // points.
        if (!touching)
            engine.touches().wheel(world(event.wheel.mouseX, event.wheel.mouseY),
                                   event.wheel.preciseY * pointsPerNotch);
        break;
    case SDL_TEXTINPUT:
    case SDL_KEYDOWN: type(event); break;
    }
}

void Input::cancelTouch() {
    if (std::exchange(touching, false)) engine.touches().cancel();
}

Vec2 Input::world(int x, int y) const {
    return window.locate(x, y) * engine.windowSize().extent();
}

// The bars are not part of the phone.
void Input::press(Vec2 location) {
    touching = Rect{0, 0, engine.windowSize().width, engine.windowSize().height}.contains(location);
    if (touching) engine.touches().begin(location);
}

void Input::type(const SDL_Event& event) {
    TypingTarget* target = engine.typingTarget();
    if (!target) return;
    // Letters arrive as text events. The key events below serve for editing keys and pasting
    // alone, so no letter is entered twice.
    if (event.type == SDL_TEXTINPUT) return target->insertText(event.text.text);

    const auto& key = event.key.keysym;
    if (key.sym == SDLK_BACKSPACE) {
        target->deleteBackward();
    } else if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER || key.sym == SDLK_ESCAPE) {
        target->endEditing();
    } else if (isPaste(key)) {
        // SDL hands over a copy that must be freed with SDL_free.
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        if (text) target->insertText(text.get());
    }
}

} // namespace qv
