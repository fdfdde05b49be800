#pragma once

#include "engine/nodes/Layer.h"

namespace qv {

// The splash through which every change of scene passes: it shows the title, then builds the next scene.
class LoadingScene final : public Scene {
public:
    using Loader = std::function<Ref<Scene>()>; // null when the scene cannot be built

    explicit LoadingScene(Loader loader);

    // Replaces the running scene with a splash.
    static void goTo(Loader loader);
    // Where the player lands, with a toast, when a loader fails. If this one fails too, the program ends.
    static void setHome(Loader worldMap);

private:
    void onEntryFinished() override;
    void onExit() override;
    void doLoading();

    Loader loader;
};

} // namespace qv
