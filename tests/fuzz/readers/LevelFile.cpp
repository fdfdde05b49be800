#include "engine/core/Assets.h"
#include "fuzz/Fuzzer.h"
#include "level/GameScene.h"
#include "level/rules/Hint.h"
#include "screens/GameMenus.h"

namespace qv::fuzz {

Inputs seeds() {
    return deciphered(bakedFiles("data", "level_", ".tmx.bin"));
}

// What the reader accepts must be fit to play: through its intro and a move or two.
void feed(std::string_view input) {
    constexpr int levelWithoutTutorial = 4;
    const auto file = parseLevel(input);
    if (!file) return;

    static HeadlessDevice device; // reading the sheets anew for each input would take most of the time
    setStage(device);
    device.entropy.state = 1;
    engine().assets().addSheet("texture.plist");
    engine().assets().addSheet("texturedemo.plist");
    const auto scene = GameScene::create(levelWithoutTutorial, *file, {}, GameMenus::getInstance());
    engine().replaceScene(scene);
    for (int frame = 0; frame < 30; ++frame) {
        device.step(1);
        if (scene->tutorial.isShowing()) device.tap({1, 1});
        if (scene->isBusy()) continue;
        if (const auto hint = findHint(scene->level.board)) scene->swapBlock(hint->from, hint->to);
    }
    showFrames(device, 1);
    require(device.log.badAssets.empty(), "every piece has its pictures");
    device.audio.played.clear();
    device.host.calls.clear();
}

} // namespace qv::fuzz
