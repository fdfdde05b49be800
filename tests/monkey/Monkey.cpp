/*
 * Plays the game at random on a headless device until a time is up or a Fault is thrown. Each
 * round draws a weighted deed, performs it, lets some frames pass and has the inspector look at
 * the result. Touches pass no time by themselves; step moves the game and the elapsed time on
 * together. Since the deeds draw from one set of dice, adding, removing or reordering a draw
 * changes what a seed replays.
 */
#include "monkey/Monkey.h"

#include <fmt/format.h>

#include "app/GameApplication.h"
#include "engine/core/Keyboard.h"
#include "engine/ui/Button.h"
#include "foundation/text/LocalLanguage.h"
#include "level/GameScene.h"
#include "level/hud/PropsBar.h"
#include "level/rules/Hint.h"
#include "monkey/Careers.h"
#include "monkey/Sight.h"
#include "playtest/play/RestChecks.h"
#include "support/Screen.h"

namespace qv::monkey {
namespace {

// Counted in game time, which step adds up, not in real time.
constexpr int patienceInSeconds = 600; // bonus time on a four-colour board can run for minutes
constexpr int patienceInTaps = 2000;

HeadlessOptions somePhone(Dice& dice) {
    // Designated initialisers are evaluated in order, so the seed is drawn first, then the frame
    // and the language.
    return {.seed = dice.random(),
            .frame = dice.oneOf<Size>({{768, 1366}, {768, 1663}, {1536, 2732}, {1536, 2048}}),
            .language = dice.oneOf({"en", "zh"})};
}

// The armed force prop lets pieces move that could not otherwise, and the hint counts those moves too.
bool isLeftWithForcedMovesOnly(const GameScene& scene) {
    // True only if the prop is armed, no ordinary move exists and a forced one does.
    const Board& board = scene.level.board;
    return scene.propsBar->propArmed() == PropsType::Force && !findHint(board) && findHint(board, true);
}

} // namespace

// A weight is a share of the total of 1078, so taps on something make up about 37% of the deeds.
const Monkey::Deed Monkey::deeds[] = {
    {"taps on something", 400, &Monkey::tapSomething},
    {"taps anywhere", 80, &Monkey::tapAnywhere},
    {"flurries of taps", 40, &Monkey::tapInOneFrame},
    {"drags", 60, &Monkey::drag},
    {"holds", 50, &Monkey::hold},
    {"turns of the wheel", 10, &Monkey::turnWheel},
    {"typings", 60, &Monkey::type},
    {"pauses", 20, &Monkey::idle},
    {"spells of play", 300, &Monkey::playOn},
    {"video endings", 20, &Monkey::endVideo},
    {"absences", 8, &Monkey::leaveForAWhile},
    {"clock changes", 3, &Monkey::passTime},
    {"restarts", 2, &Monkey::restart},
    {"disk changes", 8, &Monkey::changeDisk},
    {"server changes", 15, &Monkey::changeServer},
    {"ways home", 2, &Monkey::findWayHome},
};

// Members are initialised in the order of their declaration, and each relies on earlier ones: the
// phone needs the dice, the hazards need both, and the inspector needs the hazards' codes.
Monkey::Monkey(unsigned seed, Tally& tally, bool narrates)
    : dice(seed),
      device(somePhone(dice)),
      hazards(device, dice),
      inspector(device, hazards.idCodes),
      tally(tally),
      narrates(narrates),
      longestFrame(dice.oneOf({HeadlessDevice::frameSeconds, 0.05f, 0.1f})),
      zeal(dice.oneOf({1, 4, 40})),
      bot(dice.oneOf({playtest::randomBot, playtest::greedyBot})) {
    loadSomeCareer(device, dice);
}

void Monkey::play(double seconds) {
    restart();
    while (elapsed < seconds) perform(someDeed());
    findWayHome();
    // The last restart lets checkRemains examine the final engine too.
    restart();
}

const Monkey::Deed& Monkey::someDeed() {
    int total = 0;
    for (const Deed& deed : deeds) total += deed.weight;
    const Deed* deed = deeds;
    // A lot of 450 passes the first deed, leaving 50, which is below 80 and picks the second. The
    // lot is below the total, so the loop stops within the table.
    for (int lot = dice.between(0, total - 1); lot >= deed->weight; ++deed) lot -= deed->weight;
    return *deed;
}

// Half of the deeds follow on the heels of the one before, while its animations still run.
void Monkey::perform(const Deed& deed) {
    ++tally.deeds[deed.name];
    (this->*deed.perform)();
    wait(dice.between(0.f, dice.oneIn(2) ? 0.1f : 1.f));
    if (narrates) fmt::print("{:.2f} {}: {}\n", elapsed, deed.name, fmt::join(test::visibleTexts(), "|"));

    inspector.checkCounts();
    inspector.checkRecords();
    // Drawing and reading the screen is done after about a quarter of the deeds only.
    if (dice.oneIn(4)) inspector.checkScreen();
    // A power cut leaves the device without power until it is started again.
    if (!device.files.powered) restart();
}

void Monkey::step() {
    const GameScene* scene = runningLevel();
    const auto before = scene ? scene->outcome() : GameScene::Outcome::Playing;
    const float seconds = dice.between(HeadlessDevice::frameSeconds, longestFrame);
    device.step(seconds);
    elapsed += seconds;
    tally.seconds += seconds;
    ++tally.frames;

    // The scene is fetched anew because the frame may have ended it. Comparing with the outcome
    // before the frame counts a win once, not on every frame it lasts.
    if (!(scene = runningLevel())) return;
    tally.levels.insert(scene->level.index);
    if (scene->outcome() == before) return;
    if (scene->outcome() == GameScene::Outcome::Won) ++tally.deeds["wins"];
    if (scene->outcome() == GameScene::Outcome::OutOfSteps) ++tally.deeds["ends of steps"];
}

void Monkey::wait(float seconds) {
    // May overshoot by part of a frame; zero seconds pass no frame at all.
    for (const double end = elapsed + seconds; elapsed < end;) step();
}

Vec2 Monkey::anywhere() {
    return {dice.between(0.f, engine().windowSize().width), dice.between(0.f, engine().windowSize().height)};
}

Vec2 Monkey::somewherePromising() {
    const GameScene* scene = runningLevel();
    // A board cell is chosen half of the time when the board can be touched, otherwise the centre
    // of some listening node.
    if (scene && isBoardInReach(*scene) && dice.oneIn(2))
        return scene->level.worldPosition(dice.oneOf(scene->level.board.blocks).index);
    const auto places = placesWorthTouching();
    // oneOf needs a list that is not empty.
    return places.empty() ? anywhere() : dice.oneOf(places);
}

void Monkey::tap(Vec2 place) {
    swipe(place, place);
}

// No frame passes, so that several can share one.
void Monkey::swipe(Vec2 from, Vec2 to) {
    engine().touches().begin(from);
    if (to != from) engine().touches().move(to);
    engine().touches().end(to);
}

void Monkey::tapAnywhere() {
    tap(anywhere());
}

void Monkey::tapSomething() {
    tap(somewherePromising());
}

void Monkey::tapInOneFrame() {
    const Vec2 first = somewherePromising();
    // Half of the further taps repeat the first place, which gives double taps within one frame.
    for (int taps = dice.between(2, 4); taps > 0; --taps) tap(dice.oneIn(2) ? first : somewherePromising());
}

void Monkey::drag() {
    const Vec2 from = dice.oneIn(2) ? anywhere() : somewherePromising();
    // The factor of up to 1.2 lets a drag run past the edge of the window.
    const Vec2 way = (anywhere() - from) * dice.between(0.f, 1.2f);
    engine().touches().begin(from);
    for (int moves = dice.between(1, 10), move = 1; move <= moves; ++move) {
        step();
        // With four moves the finger is at 0.25, 0.5, 0.75 and 1 of the way, a frame apart.
        engine().touches().move(from + way * (float(move) / moves));
    }
    engine().touches().end(from + way);
}

// The screen may change under the finger before it is lifted.
void Monkey::hold() {
    const Vec2 place = somewherePromising();
    engine().touches().begin(place);
    wait(dice.between(0.f, 2.f));
    if (dice.oneIn(3)) endVideo();
    step();
    if (dice.oneIn(3)) engine().touches().move(anywhere());
    // The finger is lifted at the first place even if it has just moved elsewhere.
    engine().touches().end(place);
}

void Monkey::turnWheel() {
    const Vec2 place = anywhere();
    engine().touches().wheel(place, dice.between(-2000.f, 2000.f));
}

void Monkey::type() {
    TypingTarget* target = engine().typingTarget();
    if (!target) return;
    for (int rubs = dice.oneOf({0, 1, 40}); rubs > 0; --rubs) target->deleteBackward();
    // Besides a valid code, the texts include format signs, broken UTF-8 and a very long word.
    target->insertText(dice.oneOf<std::string>(
        {hazards.friendsCode, hazards.friendsCode, "a", "海底", "\"%s{}\\\n", "\xff\xf0\x9f", std::string(999, 'W')}));
    if (dice.oneIn(2)) target->endEditing();
}

void Monkey::idle() {
    wait(dice.between(1.f, 12.f));
}

// Until the board takes a move, or something else asks for the player.
void Monkey::awaitBoard() {
    const double deadline = elapsed + patienceInSeconds;
    for (const GameScene* scene; (scene = runningLevel()); step()) {
        // A lesson or an ended level may keep the scene busy until the player acts, so waiting on
        // would only run into the deadline.
        if (!scene->isBusy() || scene->tutorial.isShowing() || scene->outcome() != GameScene::Outcome::Playing) return;
        if (elapsed > deadline) throw Fault(fmt::format("level {} stays busy", scene->level.index + 1));
    }
}

bool Monkey::makeMove() {
    awaitBoard();
    const GameScene* scene = runningLevel();
    // awaitBoard also returns for lessons, ended levels and closed scenes, so its return does not
    // mean that the board is free.
    if (!scene || scene->isBusy() || !isBoardInReach(*scene)) return false;
    const Level& level = scene->level;
    if (level.isStill() && isLeftWithForcedMovesOnly(*scene)) {
        // Disarmed, the board must find a move of its own.
        tap(test::worldCentre(*scene->propsBar->button(PropsType::Force)));
        // Giving up while the prop is still armed keeps the call below from recursing without end.
        if (scene->propsBar->propArmed()) return false;
        step();
        return makeMove();
    }
    if (const auto fault = level.isStill() ? playtest::findFaultAtRest(level) : std::nullopt)
        throw Fault(fmt::format("level {}: {}", level.index + 1, *fault));

    const Page* page = scene->tutorial.currentPage();
    // A lesson that shows a swipe dictates the two cells; otherwise the bot chooses.
    const Swap swap =
        page && page->shows == Page::Shows::Swipe ? Swap{page->cells[0], page->cells[1]} : bot(level, dice.random);
    swipe(level.worldPosition(swap.from), level.worldPosition(swap.to));
    // Counts the swipes sent, whether or not the board accepts them.
    ++tally.deeds["moves"];
    return true;
}

void Monkey::playOn() {
    int moves = 0;
    for (const int wanted = dice.between(1, zeal); moves < wanted && makeMove();) ++moves;
    // Without a single move, as on the map, it looks for a start button a third of the time and
    // otherwise taps something.
    if (moves > 0) return;
    const Node* start = dice.oneIn(3) ? test::findText(localized("Start")) : nullptr;
    if (start) return tap(test::worldCentre(*start));
    tapSomething();
}

// A host may tell of a video at any time after it was shown, and more than once.
void Monkey::endVideo() {
    if (dice.oneIn(4)) device.host.answers["videoIsReady"] = dice.oneOf({"0", "1", "1"});
    device.host.callBack(dice.oneOf({"videoReward", "videoReward", "videoReady", "bannerReady"}));
}

void Monkey::leaveForAWhile() {
    engine().enterBackground();
    if (dice.oneIn(2)) endVideo();
    // Steps the device directly, so this frame in the background is not counted in elapsed or the
    // tally.
    device.step();
    // The clock jumps before the return, so the game comes back to a changed time.
    passTime();
    engine().enterForeground();
}

void Monkey::passTime() {
    constexpr int hour = 3600;
    // Only the wall clock jumps, by a minute up to 200 hours, or 30 hours back. The server reads
    // the same clock and jumps along.
    device.clock.wallAtStart +=
        dice.oneOf({hour / 60, hour / 4, 5 * hour, 24 * hour, 24 * hour, 200 * hour, -30 * hour});
}

void Monkey::restart() {
    device.restart();
    inspector.checkRemains();
    startGame(engine());
}

// The disk and the server stay as bad as they are.
void Monkey::findWayHome() {
    hazards.endDelay();
    for (int taps = 0; !isAtHome(); ++taps) {
        if (taps > patienceInTaps) throw Fault(fmt::format("no way out of: {}", fmt::join(test::visibleTexts(), "|")));
        const GameScene* scene = runningLevel();
        if (scene && scene->tutorial.isShowing()) makeMove();
        // A quarter of the rounds ignore the exit, so that an exit leading in circles cannot hold
        // the player for good.
        const Node* exit = dice.oneIn(4) ? nullptr : obviousExit();
        const auto hand = lessonHand();
        tap(exit                    ? test::worldCentre(*exit)
            : hand && dice.oneIn(2) ? *hand
            : dice.oneIn(4)         ? anywhere()
                                    : somewherePromising());
        wait(0.5f);
    }
}

} // namespace qv::monkey
