/*
 * Kills a child process while it saves without a pause, and checks that nothing it had announced
 * is lost. The child changes the four store groups and prints a receipt for each turn. The parent
 * reads the receipts, kills the child, restarts the game on a copy of the folder and compares it
 * with the last receipt. Folder and receipt carry over, so the next child goes on from what the
 * last one left.
 */
#include <algorithm>
#include <csignal>
#include <sstream>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "data/online/Player.h"
#include "data/progress/LevelGroup.h"
#include "data/progress/PassInfo.h"
#include "data/props/PropsInfo.h"
#include "foundation/course/CourseUtils.h"
#include "foundation/store/InfoUtils.h"
#include "foundation/store/StoredValue.h"
#include "kill/Rounds.h"
#include "platform/desktop/DiskFiles.h"
#include "support/ChildProcess.h"
#include "support/Saves.h"
#include "support/ScratchFolder.h"

namespace qv::test {
namespace {

// What the game says that it has saved.
struct Receipt {
    int turn = 0;
    int level = 0;
    int diamonds = 0;
};

// Every turn changes all four groups, and then prints its receipt.
void keepSaving(const std::string& folder, int firstTurn) {
    HeadlessDevice ports;
    const auto disk = DiskFiles::open("", folder);
    if (!disk) return;
    const Engine game({ports.display, ports.audio, **disk, ports.fonts, ports.clock, ports.entropy, ports.http,
                       ports.log, ports.host});

    for (int turn = firstTurn;; ++turn) {
        // Passes a new level each turn and, once it gets to getMaxLevel() - 1, that one again and
        // again. The score is the turn, so it keeps rising.
        const int level = std::min(PassInfo::getInstance().getPassedNum(), LevelGroup::getMaxLevel() - 1);
        PassInfo::getInstance().pass(level, 3, turn);
        CourseUtils::elementNeedCourseAndOver(turn);
        // A refused save ends the child by itself, and the parent then misses the SIGKILL status.
        if (!PropsInfo::changeNumOfProps(PropsType::Diamonds, 1) || !Player::setSignInBeginTime(turn)) return;
        fmt::print("{} {} {}\n", turn, level, PropsInfo::numOfProps(PropsType::Diamonds));
        // The kill throws away what is still buffered, so an unflushed receipt would never arrive.
        std::fflush(stdout);
    }
}

bool readReceipt(ChildProcess& game, Receipt& receipt) {
    const auto line = game.readLine();
    return line && std::istringstream(*line) >> receipt.turn >> receipt.level >> receipt.diamonds;
}

// The child may have saved more than it could announce, so values may be ahead of the receipt but
// not behind it: after turn 7 a sign-in time of 7 or 8 passes, and 6 fails.
void expectKept(const Receipt& receipt) {
    for (const auto group : {StoreGroup::base, StoreGroup::player, StoreGroup::passed, StoreGroup::course}) {
        EXPECT_FALSE(InfoUtils::getInstance().getInfo(group).valueMap.empty()) << group;
    }
    const auto& results = PassInfo::getInstance();
    ASSERT_GT(results.getPassedNum(), receipt.level);
    EXPECT_GE(results.getPassed()[receipt.level].score.value(), receipt.turn);
    EXPECT_EQ(results.getUnsyncs().size(), results.getPassed().size()) << "a result would never reach the server";
    EXPECT_GE(PropsInfo::numOfProps(PropsType::Diamonds), receipt.diamonds);
    EXPECT_GE(Player::getSignInBeginTime(), receipt.turn);
    EXPECT_FALSE(CourseUtils::elementNeedCourseAndOver(receipt.turn));
}

bool holdsDraft(const std::filesystem::path& folder) {
    return std::ranges::any_of(std::filesystem::directory_iterator(folder),
                               [](const auto& file) { return file.path().extension() == ".tmp"; });
}

// Only a copy is looked at, so that the next process has to recover from the kill by itself.
TEST(KilledGame, KeepsAllThatItHadSaved) {
    const ScratchFolder saves;
    HeadlessDevice reader;
    Receipt latest;
    int torn = 0;
    for (int round = 0; round < killRounds() && !HasFailure(); ++round) {
        ChildProcess game([&] { keepSaving(saves.path, latest.turn + 1); });
        // Rounds 3, 7 and so on do not wait for a receipt, so the kill may fall while the child is
        // still starting on the folder. The rounds before have filled in the latest receipt by
        // then.
        const bool mayDieRecovering = round % 4 == 3;
        ASSERT_TRUE(mayDieRecovering || readReceipt(game, latest));
        sleepAMoment();
        ASSERT_EQ(game.stop(SIGKILL), 128 + SIGKILL) << "it had given up before";
        // Receipts printed before the kill can still be read after it, and the last of them
        // counts.
        while (readReceipt(game, latest)) {
        }

        torn += holdsDraft(saves.path);
        restartOnCopyOf(saves.path, reader);
        expectKept(latest);
    }
    fmt::print("{} kills in {} turns; {} left a write half done\n", killRounds(), latest.turn, torn);
}

} // namespace
} // namespace qv::test
