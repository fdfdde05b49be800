/*
 * Takes the game from an opened window to its first scene, and quiets and revives it as the host
 * leaves and returns. startGame hands a GameApplication to the engine; launch opens the window
 * before anything that measures the frame or loads art, and ends by going to the home menu through
 * LoadingScene. The two host callbacks mirror each other: one stops animation, sound and the
 * server clock, the other restarts animation and sound and asks the server for the time again.
 */
#include "app/GameApplication.h"

#include "BuildSettings.h"
#include "data/Events.h"
#include "data/online/Player.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/render/FontBook.h"
#include "foundation/host/Device.h"
#include "foundation/sound/AudioEngine.h"
#include "foundation/splash/LoadingScene.h"
#include "foundation/ui/Design.h"
#include "foundation/ui/Labels.h"
#include "screens/GameMenus.h"

namespace qv {
namespace {

constexpr float designWidth = 768;

void fitToScreen() {
    // A frame exactly 768 wide still takes the hd folder; at 769 fhd is searched instead and the
    // content scale becomes 2.
    const bool sharp = engine().frameSize().width > designWidth;
    engine().assets().setSearchPaths({"font", "sound", "data", "particles", sharp ? "fhd" : "hd"});
    if (sharp) engine().assets().setContentScale(2);
    engine().setDesignHeight(CommonUtils::designiPhoneX() ? CommonUtils::tallDesignHeight
                                                          : CommonUtils::normalDesignHeight);
}

void preloadWhatEverySceneUses() {
    auto& assets = engine().assets();
    // The key is set before the first sheet, so that it is in place for every texture loaded
    // below.
    assets.setTextureKey(settings::textureKey);
    assets.addSheet("texture.plist");
    assets.addSheet("texturedemo.plist");
    assets.texture("map-bg-4.pvr.ccz");
    AudioEngine::preloadEffect("click");
    AudioEngine::preloadEffect("coin");
}

} // namespace

SurfaceAttributes GameApplication::surfaceAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .multisamples = 0};
}

bool GameApplication::launch() {
    // Nothing below runs without a window, since fitToScreen measures its frame.
    if (!engine().openWindow("Qualbering")) return false;
    engine().setFrameInterval(1.f / 60);
    fitToScreen();
    engine().fonts().useFamily(CommonUtils::getSystemFont());
    AudioEngine::setEffectsEnable(CommonUtils::getSoundAvailable());
    AudioEngine::setBackgroundMusicEnable(CommonUtils::getMusicAvailable());

    Player::loadInfo();
    CommonUtils::scheduleLocalNotification();
    CommonUtils::appInstalledRegist();

    preloadWhatEverySceneUses();
    LoadingScene::setHome(GameMenus::home);
    LoadingScene::goTo(GameMenus::home);
    return true;
}

void GameApplication::enterBackground() {
    engine().setAnimating(false);
    AudioEngine::pauseAllEffects();
    AudioEngine::pauseBackgroundMusic();
    Player::setServerTime(0); // it is counted in frames, and there will be none
}

void GameApplication::enterForeground() {
    engine().setAnimating(true);
    AudioEngine::resumeAllEffects();
    AudioEngine::resumeBackgroundMusic();
    Player::loadInfo();
    CommonUtils::scheduleLocalNotification();
    // These go out without waiting for loadInfo's reply, while the clock is still at the 0 that
    // enterBackground set. When the reply brings a time, setServerTime announces signIn,
    // inviteReward and lottery once more.
    for (const auto event : {events::changeLife, events::signIn, events::task, events::inviteReward, events::lottery}) {
        engine().events().dispatch(event);
    }
}

bool startGame(Engine& engine) {
    engine.platform().log.debug("main", "Qualbering is starting");
    return engine.launch(std::make_unique<GameApplication>());
}

} // namespace qv
