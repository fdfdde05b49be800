/*
 * Shows a title picture briefly, then runs the given loader and replaces itself with the scene
 * that it returns. If the loader gives null, the home loader kept in an engine service is tried,
 * and if that gives null too, the engine is told to fail. `setHome` must therefore be called
 * before a failed load can be recovered from.
 */
#include "foundation/splash/LoadingScene.h"

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/nodes/Sprite.h"
#include "foundation/text/LocalLanguage.h"
#include "foundation/ui/Design.h"
#include "foundation/ui/Toast.h"

namespace qv {
namespace {

constexpr Color backdrop{73, 152, 147};
constexpr float shownSeconds = 0.1f;

// The title of the language in use, on a sheet of its own that is let go while the player is elsewhere.
struct Title {
    std::string_view sheet;
    std::string_view picture;
};

Title title() {
    if (LocalLanguage::isChinese()) return {"textureload-cn.plist", "window-load-title-cn.png"};
    return {"textureload-en.plist", "window-load-title-en.png"};
}

struct Home {
    LoadingScene::Loader loader;
};

Ref<Scene> homeWithApology() {
    const auto& loader = engine().service<Home>().loader;
    auto home = loader ? loader() : nullptr;
    // The splash is still the running scene here, so the message is scheduled on the home scene,
    // to appear once that runs.
    if (home) home->after("SceneFailed", 0, [] { CommonUtils::showMsg(localized("SceneFailed")); });
    return home;
}

} // namespace

LoadingScene::LoadingScene(Loader loader) : loader(std::move(loader)) {
    add(make<ColorLayer>(backdrop));
    // The picture is on this sheet, so the sheet has to be added before the sprite is made.
    engine().assets().addSheet(title().sheet);
    const auto picture = addCentred(sprite(title().picture));
    if (CommonUtils::designiPhoneX()) picture->setScale(height() / CommonUtils::normalDesignHeight);
}

void LoadingScene::goTo(Loader loader) {
    engine().replaceScene(make<LoadingScene>(std::move(loader)));
}

void LoadingScene::setHome(Loader worldMap) {
    engine().service<Home>().loader = std::move(worldMap);
}

void LoadingScene::onEntryFinished() {
    // The loader runs in one go and holds up drawing, so a short wait lets the title appear first.
    after("DoLoading", shownSeconds, [this] { doLoading(); });
}

void LoadingScene::onExit() {
    engine().assets().removeSheet(title().sheet);
}

void LoadingScene::doLoading() {
    auto nextScene = loader();
    if (!nextScene) nextScene = homeWithApology();
    if (!nextScene) return engine().fail("the world map cannot be built: the game's data is missing or damaged");
    engine().replaceScene(std::move(nextScene));
}

} // namespace qv
