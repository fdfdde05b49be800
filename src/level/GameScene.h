#pragma once

#include "foundation/host/Ads.h"
#include "level/BoardInput.h"
#include "level/Level.h"
#include "level/Menus.h"
#include "level/hud/PropsBar.h"
#include "level/rules/Specials.h"
#include "level/tutorial/Tutorial.h"

namespace qv {

// The boosters chosen in the level-start dialog. They are paid for when play begins.
struct StartBoosters {
    bool addStep = false;
    bool doubleScore = false;
    bool useRecommendedProp = false;
};

// One level, from its intro to its result. The rules report what happened and the scene decides what comes next:
// GameScene.cpp is the road of one move, GameSceneShell.cpp everything around it.
class GameScene final : public Scene, public VideoAdsDelegate {
public:
    enum class Outcome { Playing, OutOfSteps, Won, Lost };

    static Result<Ref<GameScene>> create(int level, StartBoosters boosters, Menus& menus);
    static Ref<GameScene> create(int level, const LevelFile& file, StartBoosters boosters, Menus& menus);
    // Frees the pictures and sounds that only levels use.
    static void clearCache();

    GameScene(int index, const LevelFile& file, StartBoosters boosters, Menus& menus);

    // The board takes no touch from the start of a move until it has come to rest.
    bool isBusy() const { return busy; }
    Outcome outcome() const { return outcome_; }

    void swapBlock(int from, int to);
    // False when the prop does nothing there or cannot be paid for.
    bool useProp(PropsType prop, int cell);

    // Five more steps, bought or earned. They also take back the out-of-steps offer.
    void continueWithExtraSteps();
    void lose(bool popIn = true);

    void onCompleted(int result, int tag) override;

    Level level;
    Menus& menus;
    const Ref<PropsBar> propsBar;
    Tutorial tutorial;
    BoardInput input;
    int relifeCount = 0; // rewarded videos that gave steps

private:
    // The road of a move, in order.
    void finishSwap(Swap swap);
    void chargeMove();
    bool clearCheck(Swap swap, bool noTurnEnd);
    void doClear(bool noTurnEnd);
    void clearOver(bool noTurnEnd);
    void settleStep();
    void settleBoard();
    bool runTurnEnd();
    bool runConveyors();
    void endMove();
    void autoTipsCheck();
    void blockRefresh(bool noMoveLeft);
    void bonusTime();

    void levelStartSequence(const std::vector<PropsType>& startProps, const std::vector<Placement>& newKinds);
    void propsBtnTouchUpInside(PropsType prop);
    void takeUpProp(PropsType prop);
    void forceWithdrawn();
    void offerProp(PropsType prop);
    void pauseBtnTouchUpInside();
    void offerExtraSteps();
    void withdrawOffer();
    void win();
    bool isForceArmed() const;
    bool isBoardDead() const;
    bool isButterflyCaught() const;
    void loseButterfly(const Piece& butterfly);

    void onEnter() override;
    void onEntryFinished() override;
    void onExitStart() override;

    bool busy = true;
    Outcome outcome_ = Outcome::Playing;
    bool turnEndPending = false;
    bool conveyorPending = false;
    int fruitlessReshuffles = 0;
    Piece caughtButterfly; // one that reached the top row in this move
    Ref<Node> stepOverLayer;
};

} // namespace qv
