#pragma once

#include "engine/core/Geometry.h"

union SDL_Event;

namespace qv {

class Engine;
class Window;

// Turns the mouse into a finger and hands keys to whatever is being typed in.
class Input final {
public:
    Input(Engine& engine, const Window& window) : engine(engine), window(window) {}

    void handle(const SDL_Event& event);
    void cancelTouch();

private:
    Vec2 world(int x, int y) const;
    void press(Vec2 location);
    void type(const SDL_Event& event);

    Engine& engine;
    const Window& window;
    bool touching = false;
};

} // namespace qv
