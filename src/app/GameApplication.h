#pragma once

#include "engine/core/Application.h"

namespace qv {

class Engine;

// The game as the engine sees it: what happens at launch, and when the host leaves and comes back.
class GameApplication final : public Application {
public:
    SurfaceAttributes surfaceAttributes() const override;
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
};

// The native entry: starts the game on the engine. False when no window can be opened.
bool startGame(Engine& engine);

} // namespace qv
