#include "level/GameScene.h"

#include "data/props/PropsInfo.h"
#include "engine/actions/Actions.h"
#include "foundation/sound/AudioEngine.h"
#include "foundation/text/LocalLanguage.h"
#include "foundation/ui/Toast.h"
#include "level/Sounds.h"
#include "level/effects/Creatures.h"
#include "level/effects/PropShows.h"
#include "level/effects/Swaps.h"
#include "level/effects/Words.h"
#include "level/hud/TopBar.h"
#include "level/rules/Bonus.h"
#include "level/rules/Clearing.h"
#include "level/rules/Gravity.h"
#include "level/rules/Hint.h"
#include "level/rules/Props.h"
#include "level/rules/Reshuffle.h"
#include "level/rules/Scoring.h"
#include "level/rules/TurnEnd.h"
#include "level/rules/creatures/Conveyor.h"
#include "level/rules/creatures/Eel.h"
#include "level/rules/creatures/Snail.h"

// The road of one move:
//
//   swapBlock -> clearCheck -> doClear -> clearOver -> settleStep -> settleBoard -> endMove -> autoTipsCheck
//                    ^                        ^                           |            |
//                    +------- a cascade ------+---- a creature moved -----+            +-> bonusTime, or the end
//
// Each step changes the cells at once and starts the animations that show it. The next one waits for those to end.
namespace qv {
namespace {

constexpr std::string_view hintTimer = "AutoTips";
constexpr float hintSeconds = 5;
constexpr int mostReshuffles = 20;

} // namespace

void GameScene::swapBlock(int from, int to) {
    busy = true;
    level.resetForClear(false);
    input.dropSelection();

    if (!isForceArmed() && !level.board.isCanSwap(from, to)) {
        AudioEngine::playEffect(Sound::unswap);
        return run(sequence(effects::bumpWall(level, from, to), [this] { busy = false; }));
    }
    AudioEngine::playEffect(Sound::swap);
    level.board.exchange(from, to);
    run(sequence(effects::slideHome(level, {from, to}), [=, this] { finishSwap({from, to}); }));
}

// A forced swap stands even if it lines nothing up, and the creatures do not get a turn for it. The props can be
// pressed during the slide, so whether it is forced is asked as it completes.
void GameScene::finishSwap(Swap swap) {
    Board& board = level.board;
    for (const int cell : {swap.from, swap.to}) {
        if (board[cell].holds(ElementType::Butterfly)) level.move.skipTurnEnd.insert(board[cell].element);
    }

    if (isSpecialPair(*board[swap.from].element, *board[swap.to].element)) {
        combineSpecials(level, swap);
        doClear(false);
    } else if (!clearCheck(swap, false)) {
        if (!isForceArmed()) {
            board.exchange(swap.from, swap.to);
            return run(sequence(effects::slideHome(level, {swap.from, swap.to}), [this] { busy = false; }));
        }
        clearOver(true);
    }
    chargeMove();
}

void GameScene::chargeMove() {
    if (isForceArmed()) {
        PropsInfo::changeNumOfProps(PropsType::Force, -1);
        propsBar->propsSelect({});
    } else {
        changeGameSteps(level, -1);
    }
    cancelTimer(hintTimer);
    tutorial.dismiss();
}

// A prop is the other way to start a move. It costs no step and gives the creatures no turn.
bool GameScene::useProp(PropsType prop, int cell) {
    if (!canUseProp(level.board, prop, cell) || !PropsInfo::changeNumOfProps(prop, -1)) return false;
    busy = true;
    level.resetForClear(false);
    propsBar->propsSelect({});

    if (prop == PropsType::Anchor) {
        run(sequence(
            effects::dropAnchor(level, cell), [=, this] { anchorBlow(level, cell); }, [this] { doClear(true); }));
    } else if (prop == PropsType::Net) {
        run(sequence(
            effects::throwNet(level, cell), [=, this] { castNet(level, cell); }, [this] { doClear(true); }));
    } else {
        run(sequence(
            effects::waveWand(level, cell), [=, this] { enchant(level, cell); }, [this] { autoTipsCheck(); }));
    }
    return true;
}

bool GameScene::clearCheck(Swap swap, bool noTurnEnd) {
    const auto groups = findGroups(level.board);
    if (groups.empty()) return false;
    AudioEngine::playEffect(Sound::combos[level.move.combo++ % Sound::combos.size()], 0.5f);
    clearingBlocks(level, groups, swap);
    doClear(noTurnEnd);
    return true;
}

// A clear scheduled while the force prop is armed gives the creatures no turn.
void GameScene::doClear(bool noTurnEnd) {
    noTurnEnd = noTurnEnd || isForceArmed();
    const auto blastsAreOver = [this] { return level.effectLayer->actionCount() == 0; };
    when("WaitReadyForClear", blastsAreOver, [this, noTurnEnd] {
        clearMarkedCells(level);
        clearOver(noTurnEnd);
    });
}

void GameScene::clearOver(bool noTurnEnd) {
    if (!noTurnEnd) turnEndPending = conveyorPending = true;
    when(
        "WaitClearing", [this] { return level.isStill(); }, [this] { settleStep(); });
}

void GameScene::settleStep() {
    if (std::exchange(level.snailMoved, false)) putOutSnailWays(level.board);
    collectGrownPieces(level);
    level.elementLayer->run(sequence(fallAndRefill(level), [this] { settleBoard(); }));
}

// The first thing that sets the board moving again leaves the rest for a later settle.
void GameScene::settleBoard() {
    if (clearCheck({}, true)) return;
    applySnowAndCoral(level);
    if (moveSnails(level)) return clearOver(false);

    const bool creaturesMoved = std::exchange(turnEndPending, false) && runTurnEnd();
    if (dropPearls(level) || creaturesMoved) return clearOver(true);
    putOutSnailWays(level.board);

    if (std::exchange(conveyorPending, false) && runConveyors()) return;
    if (wakeEels(level) && clearCheck({}, true)) return; // a charge thaws a frozen fish, which may then line up
    endMove();
}

bool GameScene::runTurnEnd() {
    const TurnEnd turn = endTurn(level);
    // Winning with this very move goes on to bonus time instead of the idle step, and so saves the butterfly.
    if (turn.caughtButterfly) caughtButterfly = turn.caughtButterfly;
    return turn.moved;
}

bool GameScene::runConveyors() {
    const Actions rides = shiftConveyors(level);
    if (rides.empty()) return false;
    when(
        "WaitElementsAction", [this] { return level.isStill(); },
        [this, rides] {
            level.elementLayer->run(together(rides));
            clearOver(true);
        });
    return true;
}

void GameScene::endMove() {
    if (level.targetsMet()) {
        if (!tutorial.showTargetsMet([this] { clearOver(true); })) bonusTime();
    } else if (level.steps > 0 || isButterflyCaught()) {
        autoTipsCheck();
    } else if (isBoardDead()) {
        lose(); // steps bought for it would buy nothing
    } else {
        offerExtraSteps();
    }
}

// The idle step: the only place where input opens again after a move.
void GameScene::autoTipsCheck() {
    const auto hint = findHint(level.board, isForceArmed());
    if (!hint) return blockRefresh(true);
    fruitlessReshuffles = 0;

    reportCombo(level);
    // The move has ended: the butterfly is lost before input could open for another one.
    if (caughtButterfly) return loseButterfly(std::exchange(caughtButterfly, nullptr));
    if (tutorial.teach()) {
        every(hintTimer, hintSeconds, [this, cells = hint->hintCells] {
            if (!busy) effects::blinkHint(level, cells);
        });
    }
    level.resetForClear(false);
    busy = false;
}

// While the force prop is armed, the board may come to rest with a forced move only. Without the prop it has no move
// at all, and it is reshuffled as any such board is.
void GameScene::forceWithdrawn() {
    if (!busy && !findHint(level.board)) autoTipsCheck();
}

void GameScene::blockRefresh(bool noMoveLeft) {
    busy = true;
    input.dropSelection();
    if ((noMoveLeft && ++fruitlessReshuffles > mostReshuffles) || !reshuffle(level)) return lose();
    if (noMoveLeft) CommonUtils::showMsg(localized("NeedRefresh"));
    clearOver(true);
}

// Every settle leads back here, until no special and no step is left.
void GameScene::bonusTime() {
    level.topBar->warnOfSteps(false);
    level.resetForClear(true);
    const bool begins = !std::exchange(level.levelEnded, true);

    if (!hasBonusLeft(level)) {
        win();
    } else if (begins) {
        run(sequence(effects::bonusBanner(level), [this] { doClear(true); }));
    } else if (fireAllSpecials(level)) {
        doClear(true);
    } else {
        level.elementLayer->run(sequence(spendSteps(level), [this] { clearOver(true); }));
    }
}

bool GameScene::isForceArmed() const {
    return propsBar->propArmed() == PropsType::Force;
}

// No move is left, and no deal could make one.
bool GameScene::isBoardDead() const {
    return !findHint(level.board, isForceArmed()) && !canDealARun(level.board);
}

bool GameScene::isButterflyCaught() const {
    return caughtButterfly != nullptr;
}

void GameScene::loseButterfly(const Piece& butterfly) {
    busy = true;
    outcome_ = Outcome::Lost;
    run(sequence(effects::snatch(level.board.butterflyKeeper, butterfly), [this] { lose(); }));
}

} // namespace qv
