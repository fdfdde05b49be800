#include "engine/core/Assets.h"
#include "fuzz/Fuzzer.h"
#include "level/GameScene.h"
#include "level/rules/Hint.h"
#include "screens/GameMenus.h"
#include "support/Screen.h"

namespace qv::fuzz {

Inputs seeds() {
    return deciphered(bakedFiles("data", "level_", "5.tmx.bin")); // every tenth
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
    test::showEmptyScene(device);
    device.audio.played.clear();
    device.host.calls.clear();
}

// Turns a piece into another, or piles another onto its cell.
void changeSomePiece(std::string& tmx, RandomEngine& random) {
    constexpr std::string_view opening = "<object gid=\"";
    constexpr int mostTiles = 90;
    const auto begin = tmx.find(opening, randomInt(random, 0, static_cast<int>(tmx.size())));
    if (begin == tmx.npos) return;
    const auto place = tmx.find('"', begin + opening.size());
    const auto end = tmx.find('>', place);
    if (end == tmx.npos) return;
    const auto piece =
        std::string(opening) + std::to_string(randomInt(random, 1, mostTiles)) + tmx.substr(place, end + 1 - place);
    tmx.replace(begin, randomInt(random, 0, 1) ? end + 1 - begin : 0, piece);
}

} // namespace qv::fuzz

extern "C" std::size_t LLVMFuzzerMutate(char* bytes, std::size_t size, std::size_t room);

// Changed bytes try the reader, but seldom give a new board.
extern "C" std::size_t LLVMFuzzerCustomMutator(char* bytes, std::size_t size, std::size_t room, unsigned seed) {
    qv::RandomEngine random(seed);
    if (qv::randomInt(random, 0, 3) > 0) return LLVMFuzzerMutate(bytes, size, room);
    std::string tmx(bytes, size);
    for (int pieces = qv::randomInt(random, 1, 20); pieces > 0; --pieces) qv::fuzz::changeSomePiece(tmx, random);
    return tmx.size() <= room ? tmx.copy(bytes, room) : size;
}
