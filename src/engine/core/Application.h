#pragma once

#include "engine/core/Platform.h"

namespace qv {

// What the engine asks of the game that it runs.
class Application {
public:
    virtual ~Application() = default;

    virtual SurfaceAttributes surfaceAttributes() const = 0;
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

} // namespace qv
