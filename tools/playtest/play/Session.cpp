#include "playtest/play/Session.h"

#include <glm/geometric.hpp>

#include "BuildSettings.h"
#include "data/props/PropsInfo.h"
#include "engine/core/Assets.h"
#include "foundation/ui/NodeSearch.h"
#include "playtest/play/RestChecks.h"

namespace qv::playtest {
namespace {

constexpr int patienceInFrames = 60 * 600; // bonus time on a four-colour board can run for minutes
// Past the distance that starts a swap, which a board scaled down far enough has not between its centres.
constexpr float leastSwipe = BoardInput::swipeDistance + 0.5f;

// While the game's toast shows, a touch only dismisses it.
bool toastShows(Engine& engine) {
    return CommonUtils::seekNodeByName(engine.runningScene(), "MyTipsMsgSprite") != nullptr;
}

// From the centre of one cell towards that of the other, and on past it as far as a player's finger goes.
Vec2 swipeEnd(Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    return from + way * std::max(1.f, leastSwipe / glm::length(way));
}

} // namespace

void loadCommonAssets(Engine& engine) {
    Assets& assets = engine.assets();
    assets.setSearchPaths({"sound", "data", "particles", "hd"});
    assets.setTextureKey(settings::textureKey);
    assets.addSheet("texture.plist");
}

Result<Trial> installedTrial(int index) {
    HeadlessDevice device;
    device.engine().assets().setSearchPaths({"data"});
    auto file = readLevel(index);
    if (!file) return file.failure();
    return Trial{std::move(*file), index};
}

Session::Session(float frameSeconds) : frameSeconds(frameSeconds) {
    loadCommonAssets(device.engine());
}

void Session::start(const Trial& trial, std::uint64_t seed) {
    device.engine().makeCurrent();
    device.entropy.state = seed;
    device.audio.played.clear();
    frames = 0;
    pages.clear();
    fault.reset();
    giveBoosters(trial);
    scene = GameScene::create(trial.index, trial.file, trial.boosters, *this);
    device.engine().replaceScene(scene);
    settle();
}

bool Session::swipe(Swap swap) {
    while (toastShows(device.engine())) step(); // it would take the swipe for itself
    const int stepsBefore = level().steps;
    const Vec2 from = level().worldPosition(swap.from);
    device.swipe(from, swipeEnd(from, level().worldPosition(swap.to)));
    ++frames;
    scene->input.dropSelection(); // a swipe that starts nothing leaves its piece selected
    settle();
    return level().steps != stepsBefore;
}

bool Session::isWon() const {
    return scene->outcome() == GameScene::Outcome::Won || (skipsBonusTime && level().levelEnded);
}

bool Session::isOver() const {
    return isWon() || scene->outcome() != GameScene::Outcome::Playing;
}

std::optional<Swap> Session::shownSwipe() const {
    const Page* page = scene->tutorial.currentPage();
    if (!page || page->shows != Page::Shows::Swipe) return std::nullopt;
    return Swap{page->cells[0], page->cells[1]};
}

// The player owns one of each booster chosen, which the level then spends.
void Session::giveBoosters(const Trial& trial) {
    const auto give = [](bool chosen, std::optional<PropsType> type) {
        if (chosen && type) PropsInfo::changeNumOfProps(*type, 1);
    };
    give(trial.boosters.addStep, PropsType::AddStep);
    give(trial.boosters.doubleScore, PropsType::Double);
    give(trial.boosters.useRecommendedProp, trial.file.properties.recommended);
}

void Session::step() {
    device.step(frameSeconds);
    ++frames;
}

void Session::answerPage() {
    const Page* page = scene->tutorial.currentPage();
    if (page && (pages.empty() || pages.back() != page->key)) pages.push_back(page->key);
    if (shownSwipe()) return;
    device.tap({1, 1}); // in a corner, where nothing lies under the page
    ++frames;
}

// The board must be found at rest twice running, because the loss of a butterfly starts from the idle state.
void Session::settle() {
    const long deadline = frames + patienceInFrames;
    for (int framesAtRest = 0; framesAtRest < 2 && !isOver();) {
        if (frames > deadline) {
            fault = "the board does not come to rest";
            return;
        }
        step();
        const bool asksForTap = scene->tutorial.isShowing() && !shownSwipe();
        if (scene->tutorial.isShowing()) answerPage();
        framesAtRest = !asksForTap && !scene->isBusy() && level().isStill() ? framesAtRest + 1 : 0;
    }
    if (!device.log.badAssets.empty()) {
        fault = std::exchange(device.log.badAssets, {}).front();
    } else if (!isOver()) {
        fault = findFaultAtRest(level());
    }
}

} // namespace qv::playtest
