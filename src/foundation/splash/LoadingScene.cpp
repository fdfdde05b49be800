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

// A picture of its own, which is let go while the player is elsewhere.
std::string_view titlePicture() {
    return LocalLanguage::isChinese() ? "window-load-title-cn.pvr.ccz" : "window-load-title-en.pvr.ccz";
}

struct Home {
    LoadingScene::Loader loader;
};

Ref<Scene> homeWithApology() {
    const auto& loader = engine().service<Home>().loader;
    auto home = loader ? loader() : nullptr;
    if (home) home->after("SceneFailed", 0, [] { CommonUtils::showMsg(localized("SceneFailed")); });
    return home;
}

} // namespace

LoadingScene::LoadingScene(Loader loader) : loader(std::move(loader)) {
    add(make<ColorLayer>(backdrop));
    const auto title = addCentred(sprite(titlePicture()));
    if (CommonUtils::designiPhoneX()) title->setScale(height() / CommonUtils::normalDesignHeight);
}

void LoadingScene::goTo(Loader loader) {
    engine().replaceScene(make<LoadingScene>(std::move(loader)));
}

void LoadingScene::setHome(Loader worldMap) {
    engine().service<Home>().loader = std::move(worldMap);
}

void LoadingScene::onEntryFinished() {
    after("DoLoading", shownSeconds, [this] { doLoading(); });
}

void LoadingScene::onExit() {
    engine().assets().removeTexture(titlePicture());
}

void LoadingScene::doLoading() {
    auto nextScene = loader();
    if (!nextScene) nextScene = homeWithApology();
    if (!nextScene) return engine().fail("the world map cannot be built: the game's data is missing or damaged");
    engine().replaceScene(std::move(nextScene));
}

} // namespace qv
