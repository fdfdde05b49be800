/*
 * Builds the level's scene and handles what happens around its moves. Loading comes first, then
 * the constructor sets up the board and adds the nodes, and the target layer's callback starts
 * play through levelStartSequence. From there the first settle leads to autoTipsCheck, which opens
 * the board. The buttons, dialogs and video rewards act on the same state as the moves: `busy`
 * keeps them from cutting into a move, and `outcome_` tells whether extra steps must also resume
 * play.
 */
#include "data/online/RankInfo.h"
#include "data/props/PropsInfo.h"
#include "engine/actions/Actions.h"
#include "engine/core/Assets.h"
#include "foundation/sound/AudioEngine.h"
#include "foundation/text/LocalLanguage.h"
#include "foundation/ui/Panels.h"
#include "foundation/ui/Toast.h"
#include "level/GameScene.h"
#include "level/Sounds.h"
#include "level/dialogs/GameFailedLayer.h"
#include "level/dialogs/GameSuccessLayer.h"
#include "level/dialogs/Interstitial.h"
#include "level/dialogs/PauseLayer.h"
#include "level/dialogs/PropsPurchaseLayer.h"
#include "level/dialogs/StepOverLayer.h"
#include "level/hud/BoardView.h"
#include "level/hud/TargetLayer.h"
#include "level/hud/TopBar.h"
#include "level/rules/Boosters.h"
#include "level/rules/Scoring.h"
#include "level/rules/Setup.h"
#include "level/tutorial/Introductions.h"

// Everything around the moves: building the scene, its buttons, its dialogs, and its comings and goings.
namespace qv {
namespace {

constexpr std::string_view levelSheet = "texturegame.plist";
constexpr int extraSteps = 5;
constexpr int videoSkipped = 3;

// A level that recommends no prop adds none, even if the box for it was ticked: all three choices
// then give just AddStep and Double.
std::vector<PropsType> startPropsOf(StartBoosters chosen, const LevelProperties& properties) {
    std::vector<PropsType> props;
    if (chosen.addStep) props.push_back(PropsType::AddStep);
    if (chosen.doubleScore) props.push_back(PropsType::Double);
    if (chosen.useRecommendedProp && properties.recommended) props.push_back(*properties.recommended);
    return props;
}

} // namespace

Result<Ref<GameScene>> GameScene::create(int level, StartBoosters boosters, Menus& menus) {
    const auto file = readLevel(level);
    // An unreadable level fails here, before any picture or sound is loaded for it.
    if (!file) return file.failure();
    return create(level, *file, boosters, menus);
}

Ref<GameScene> GameScene::create(int level, const LevelFile& file, StartBoosters boosters, Menus& menus) {
    engine().assets().addSheet(levelSheet);
    Sound::preloadAll();
    return make<GameScene>(level, file, boosters, menus);
}

// Releases the sheet and the sounds that `create` loads, so a change to one of the two needs the
// same change in the other.
void GameScene::clearCache() {
    auto& assets = engine().assets();
    for (const auto* texture : {"game-clear.png", "game-star.png", "game-light.png"}) assets.removeTexture(texture);
    assets.removeSheet(levelSheet);
    Sound::unloadAll();
}

// Members are built in the order of their declaration, which matters here: the tutorial takes the
// finished level and props bar, and the input reads the level through the scene.
GameScene::GameScene(int index, const LevelFile& file, StartBoosters boosters, Menus& menus)
    : level(index, file),
      menus(menus),
      propsBar(make<PropsBar>([this](PropsType prop) { propsBtnTouchUpInside(prop); })),
      tutorial(level, *propsBar, [this] { autoTipsCheck(); }),
      input(*this) {
    setUpBoard(level, file);
    level.topBar = make<TopBar>(level, [this] { pauseBtnTouchUpInside(); });

    add(seaBackdrop());
    add(make<ColorLayer>(Color{0, 0, 0, 25})); // a little dimmed, so that the board stands out
    // The board's place is worked out from the edges of both bars, so they must exist by now.
    add(make<BoardView>(level, propsBar->topEdge(), level.topBar->bottomEdge()));
    add(level.topBar);
    add(propsBar);
    add(level.screenLayer);
    // The props and new kinds are worked out now and captured by value, because `file` is only a
    // reference and may be gone when the callback runs.
    add(make<TargetLayer>(level.targets,
                          [this, startProps = startPropsOf(boosters, file.properties), newKinds = takeNewKinds(file)] {
                              levelStartSequence(startProps, newKinds);
                          }));
    AdUtils::interstitialLoad();
}

void GameScene::levelStartSequence(const std::vector<PropsType>& startProps, const std::vector<Placement>& newKinds) {
    level.elementLayer->run(sequence(payBoosters(level, startProps), [this, newKinds] {
        // Read after the boosters have run, so that steps they add count as part of the start.
        level.stepsAtStart = level.steps;
        // The board is settled once before the first move. `busy` starts out true, so no touch
        // gets through until that settle has ended.
        tutorial.introduce(newKinds, [this] { clearOver(true); });
    }));
}

void GameScene::onEnter() {
    RankInfo::getInstance().loadRank(level.index, {}, false); // so that the success dialog finds it
    AudioEngine::playBackgroundMusic(Sound::music, 0.5f);
    AdUtils::bannerLoad();
}

void GameScene::onEntryFinished() {
    // Paired with onExitStart: the ads know this scene only between the two calls.
    VideoAds::addDelegate(this);
    VideoAds::load();
}

void GameScene::onExitStart() {
    VideoAds::removeDelegate(this);
    AudioEngine::stopBackgroundMusic(true);
}

void GameScene::propsBtnTouchUpInside(PropsType prop) {
    // A shuffle is carried out on the press itself, so it has to wait for a resting board. The
    // other props are only armed and may be pressed during a move.
    if (prop == PropsType::Shuffle && busy) return;
    CommonUtils::playClickSound();
    input.dropSelection();
    const auto armed = propsBar->propArmed();
    // Whatever was armed is put down first, so a second press on the same prop just disarms it,
    // and a press on another one changes over.
    propsBar->propsSelect({});
    if (armed != prop) takeUpProp(prop);
    // Comes last, when the new choice is known. If that was a shuffle, the scene is busy again and
    // this does nothing.
    if (armed == PropsType::Force) forceWithdrawn();
}

void GameScene::takeUpProp(PropsType prop) {
    if (PropsInfo::numOfProps(prop) < 1) {
        offerProp(prop);
    } else if (prop != PropsType::Shuffle) {
        propsBar->propsSelect(prop);
    } else if (PropsInfo::changeNumOfProps(prop, -1)) {
        blockRefresh(false);
    }
}

// A prop that was bought ends up armed. A shuffle waits for another press, as it would be spent at once.
void GameScene::offerProp(PropsType prop) {
    add(make<PropsPurchaseLayer>(prop, menus))->closeCallback = [this, prop] {
        if (prop != PropsType::Shuffle && PropsInfo::numOfProps(prop) > 0 && !tutorial.isShowing())
            propsBtnTouchUpInside(prop);
    };
}

void GameScene::pauseBtnTouchUpInside() {
    // `levelEnded` is set when bonus time begins, and from then on there is no pausing.
    if (level.levelEnded) return;
    CommonUtils::playClickSound();
    add(make<PauseLayer>(level.index, menus));
    showInterstitialSoon(*this);
}

// `busy` stays true, so the board remains closed behind the offer until steps are added.
void GameScene::offerExtraSteps() {
    outcome_ = Outcome::OutOfSteps;
    stepOverLayer = add(make<StepOverLayer>(*this));
}

void GameScene::withdrawOffer() {
    if (stepOverLayer) std::exchange(stepOverLayer, nullptr)->remove();
}

void GameScene::continueWithExtraSteps() {
    AudioEngine::playEffect(Sound::relife, 0.6f);
    changeGameSteps(level, extraSteps);
    // An idle board is open already, and a move in progress ends by itself: ending it here would open the board
    // under the move, or show the next lesson page before its time.
    if (outcome_ != Outcome::OutOfSteps) return;
    // Set before autoTipsCheck, which may itself end in a loss and must have the last word on the
    // outcome.
    outcome_ = Outcome::Playing;
    withdrawOffer();
    autoTipsCheck();
}

void GameScene::onCompleted(int result, int tag) {
    if (tag != VideoAds::storeTag) return;
    if (result == VideoAds::rewarded) {
        ++relifeCount;
        continueWithExtraSteps();
    } else if (result == videoSkipped) {
        CommonUtils::showMsg(localized("RelifeSkip"), 3);
    }
    // Reached whether the video was rewarded, skipped or ended otherwise, so that another is
    // fetched for the next time.
    VideoAds::load();
}

void GameScene::win() {
    outcome_ = Outcome::Won;
    add(make<GameSuccessLayer>(level, menus));
}

// A reward that arrives after this still adds its steps but does not resume play, as the outcome
// is no longer OutOfSteps.
void GameScene::lose(bool popIn) {
    outcome_ = Outcome::Lost;
    withdrawOffer();
    const auto dialog = make<GameFailedLayer>(level, menus);
    dialog->animated = popIn;
    add(dialog);
}

} // namespace qv
