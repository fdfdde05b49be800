/*
 * Plays the daily tasks, the achievements and the invitations through their screens and compares
 * what is drawn with the progress that is kept. A test usually sets progress directly in TaskInfo,
 * AchievementInfo or Player, opens a page from its icon on the map and claims there, so that the
 * claim itself runs through the real interface. The clock, the file writes, the calls to the host
 * and the server are reached through the test device, which lets a test jump a day, refuse a write
 * or go offline between two taps.
 */
#include <set>

#include <fmt/format.h>

#include "data/online/Player.h"
#include "data/online/ReplyReader.h"
#include "data/progress/AchievementInfo.h"
#include "data/progress/TaskInfo.h"
#include "data/rewards/Rewards.h"
#include "engine/core/Keyboard.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "foundation/cipher/Cipher.h"
#include "screens/GameTest.h"
#include "screens/goals/TaskLayer.h"
#include "screens/invite/InviteCodeLayer.h"

namespace qv::test {
namespace {

using enum PropsType;

// The helpers work on whichever TableView is on screen, so the task list, the achievement list
// and, through the derived Invitations, the reward list can share them.
class Goals : public GameTest {
protected:
    static TaskInfo& tasks() { return TaskInfo::getInstance(); }
    // One report of 1000 stands for all the steps of a task, so a test need not know the target of
    // the task that it finishes.
    static void complete(DailyTaskType type) { tasks().realizeDailyTask(type, 1000); }

    // An offset of 0 is the end of a table, not its start, because offsets are measured from the
    // bottom of the content.
    void scrollListToEnd() { find<TableView>()->setOffset(0); }

    // The second that passes after the tap matters to callers: they read the balance straight
    // afterwards, and one of them also relies on the countdown ticking within it.
    void claim() {
        tapText("Get");
        wait(1);
    }

    // A row holds its icon frame, its description and then the "Reward" that leads its reward line. A description
    // must stay above that line and inside its row.
    static testing::AssertionResult descriptionsClearTheirRewards(int rows) {
        auto& table = *find<TableView>();
        for (int index = 0; index < rows; ++index) {
            // A row has to be brought into view before it is read, as the table builds its rows
            // when they are needed.
            table.centreOn(index);
            const Node& row = *table.row(index);
            const Rect description = row.children()[1]->boundingBox();
            const Rect reward = row.children()[2]->boundingBox();
            // Both boxes are in the row's own coordinates, with y growing upwards. If the reward
            // ends at 40, a description that starts at 40 passes and one that starts at 39 fails;
            // its top may equal the row's height but not exceed it.
            if (description.y < reward.top() || description.top() > row.height())
                return testing::AssertionFailure()
                       << "row " << index << ": " << dynamic_cast<const Label&>(*row.children()[1]).text();
        }
        return testing::AssertionSuccess();
    }
};
// Because the tests run in both languages, says and tapText take the key of a text, while shows
// and findText take the words as they are drawn.
IN_BOTH_LANGUAGES(Goals);

TEST_P(Goals, TheFirstVisitToTheTasksTeachesTheClockAndTheClaim) {
    launch();
    // The fifth task, a row below the top of the list. The offset compared around the claim shows
    // that the list stays where it was when the row changes.
    const auto type = tasks().getDailyTasks()[4].type;
    complete(type);
    // Read after the task is finished and before anything is claimed, so the difference at the end
    // is this one reward.
    const int before = diamonds();
    tapPicture("map-lable-task.png");
    // Opening the page does not clear the badge; it goes when the finished task has been claimed,
    // as the last check of this test shows.
    EXPECT_TRUE(hasBadge("map-lable-task.png"));
    EXPECT_TRUE(says("Course_20"));
    tapAnywhere();
    close(); // under the shade
    EXPECT_TRUE(handIsOn(findText(localized("Get"))));

    const float scrolled = find<TableView>()->offset();
    claim();
    EXPECT_TRUE(says("Course_21"));
    EXPECT_TRUE(says("Completed"));
    EXPECT_EQ(find<TableView>()->offset(), scrolled);
    EXPECT_EQ(diamonds(), before + Rewards::dailyTaskRewardCoins(type));
    EXPECT_FALSE(hasBadge("map-lable-task.png"));
}

TEST_P(Goals, ANewSetOfTasksComesAtOnceAndTheRewardInTheAirIsKept) {
    skipTutorials();
    launch();
    for (const auto& task : tasks().getDailyTasks()) {
        // FinishAll is not reported here. It has to become claimable through the others being
        // finished, and its reward is the one that the test then takes.
        if (task.type != DailyTaskType::FinishAll) complete(task.type);
    }
    tapPicture("map-lable-task.png");
    scrollListToEnd();
    const auto drawn = tasks().getDailyTaskTime();
    // Holding the old page keeps its address from being used again, so that the comparison below
    // proves a different page and not a new one in the same place.
    const auto page = find<TaskLayer>()->self();

    tapOn(device, findText("?")->parent()->child("Claim"));
    const int bags = countPictures("map-lable-bag.png");
    // Moves the wall clock on by a day without letting any game time pass, so the set runs out
    // while the reward is still on its way.
    device.clock.wallAtStart += day;
    wait(0.5f); // the clock ticks while the reward flies
    EXPECT_EQ(countPictures("map-lable-bag.png"), bags) << "the reward has landed already";
    // Exactly one page may be there, and not the old one: the new page replaces it instead of
    // lying on top, which is also why a single close is enough at the end.
    EXPECT_THAT(findAll<TaskLayer>(), testing::ElementsAre(testing::Ne(page.get())));
    EXPECT_GT(tasks().getDailyTaskTime(), drawn);
    wait(1);
    // The count taken right after the tap includes what is flying, so it falls once the reward has
    // landed, although the page that it started from is gone.
    EXPECT_LT(countPictures("map-lable-bag.png"), bags);
    EXPECT_FALSE(says("Get"));
    // The reward may be two LifePrimary (2 + 0) or one LifeIntermediate (0 + 2), and both give 2.
    // A reward paid twice would give 4, and a lost one 0.
    EXPECT_EQ(PropsInfo::numOfProps(LifePrimary) + 2 * PropsInfo::numOfProps(LifeIntermediate), 2);
    close();
    EXPECT_FALSE(find<TaskLayer>());
}

TEST_P(Goals, ASetThatHasRunOutCanBeClaimedUntilTheCountdownTicks) {
    skipTutorials();
    launch();
    // A copy, not a reference: the set is replaced during the claim, and the type is still needed
    // afterwards to look up the reward.
    const DailyTask first = tasks().getDailyTasks().front();
    complete(first.type);
    const auto drawn = tasks().getDailyTaskTime();
    const int before = diamonds();
    device.clock.wallAtStart += day;
    tapPicture("map-lable-task.png");
    // Opening the page after the day has run out does not draw a new set by itself, so the
    // finished task of the old one can still be claimed.
    EXPECT_EQ(tasks().getDailyTaskTime(), drawn);
    ASSERT_TRUE(says("Get"));
    claim();
    EXPECT_EQ(diamonds(), before + Rewards::dailyTaskRewardCoins(first.type));
    // The new set arrives within the second that claim() waits, after the reward of the old one
    // has been paid.
    EXPECT_GT(tasks().getDailyTaskTime(), drawn);
    EXPECT_FALSE(says("Completed")) << "a new set";
}

TEST_P(Goals, TheInviteTaskLeadsToTheCodeAndIsDoneBySharingIt) {
    skipTutorials();
    launch();
    // Gives the row of the invite task, or the size of the set when the task is not in it.
    const auto inviteRow = [] {
        const auto& set = tasks().getDailyTasks();
        return std::ranges::find(set, DailyTaskType::Invite, &DailyTask::type) - set.begin();
    };
    // Draws a new set for each day until the invite task is among the first five rows. An absent
    // task counts as a row past the end, so it keeps the loop going as well.
    for (int days = 0; days < 100 && inviteRow() > 4; ++days) {
        stayAway(day);
        tasks().refreshDailyTask();
    }
    tapPicture("map-lable-task.png");
    find<TableView>()->centreOn(inviteRow());
    tapText("Go");
    tapText("InviteFriend");
    // The share goes out through the host, whose recorded call must carry the player's own code
    // somewhere in its text.
    EXPECT_THAT(device.host.calls,
                testing::Contains(testing::FieldsAre("appShare", testing::HasSubstr(Player::getIDCode()))));
    close();
    EXPECT_TRUE(says("Go")) << "the list is as it was until it is opened again";
    close();
    tapPicture("map-lable-task.png");
    find<TableView>()->centreOn(inviteRow());
    EXPECT_TRUE(says("Get"));
}

TEST_P(Goals, TheInviteTaskWantsThePlayersCodeButNotTheServerTime) {
    skipTutorials();
    launch();
    while (std::ranges::none_of(tasks().getDailyTasks(),
                                [](const auto& task) { return task.type == DailyTaskType::Invite; })) {
        stayAway(day);
        tasks().refreshDailyTask();
    }
    // The row is looked up at each opening instead of being remembered, so the helper does not
    // depend on where the draw has put the task.
    const auto openInviteTask = [this] {
        tapPicture("map-lable-task.png");
        const auto& set = tasks().getDailyTasks();
        find<TableView>()->centreOn(std::ranges::find(set, DailyTaskType::Invite, &DailyTask::type) - set.begin());
        tapText("Go");
    };
    goOffline();
    stayAway(1);
    // The point of the first half is that the code alone is enough, so it has to be certain that
    // the server's time is really gone.
    ASSERT_FALSE(Player::hasServerTime());
    openInviteTask();
    EXPECT_TRUE(find<InviteCodeLayer>());
    // The first close takes away the code's window and the second the task page under it, so that
    // the helper can start from the map again.
    close();
    close();

    Player::setIDCode("");
    openInviteTask();
    EXPECT_FALSE(find<InviteCodeLayer>());
    EXPECT_TRUE(says("NeedServer"));
}

TEST_P(Goals, AnAchievementPaysItsThreeTiersAndNothingWhenTheClaimCannotBeSaved) {
    skipTutorials();
    launch();
    AchievementInfo::getInstance().realizeAchievement(AchievementType::MakeLine, 1'000'000);
    tapPicture("map-lable-ah.png");
    // Set when the page is already open, so the sums below count from exactly 0.
    own(Diamonds, 0);

    // Every write from the next one on fails. The claim must then leave the balance alone, and the
    // tier must stay claimable for the loop below, once clearing fateOf lets writes through again.
    failWritesFrom(0);
    claim();
    EXPECT_EQ(diamonds(), 0);
    device.files.fateOf = nullptr;

    int paid = 0;
    for (int tier = 1; tier <= 3; ++tier) {
        claim();
        // The sum grows inside the check, which is sound because EXPECT_EQ evaluates its arguments
        // once. Each turn adds the reward of one tier to what the earlier tiers have paid.
        EXPECT_EQ(diamonds(), paid += AchievementInfo::getReward(AchievementType::MakeLine, AchievementLevel{tier}));
        EXPECT_TRUE(says("OverNum", tier, 66));
    }
    EXPECT_TRUE(says("Completed"));
    EXPECT_FALSE(hasBadge("map-lable-ah.png"));
    // Every row is built in its turn, each with the intro of the tier that it is on.
    for (int row = 0; row < AchievementInfo::kinds; ++row) {
        find<TableView>()->centreOn(row);
        wait(0);
        // Rows count from 0 and achievement types from 1, so row 0 shows type 1.
        const auto type = AchievementType{row + 1};
        const auto record = AchievementInfo::getInstance().recordOf(type);
        EXPECT_TRUE(shows(AchievementInfo::getIntro(type, AchievementInfo::getAchievementLevel(record.rewardedCount))))
            << "row " << row;
    }
}

TEST_P(Goals, EveryDescriptionStaysClearOfItsReward) {
    skipTutorials();
    launch();
    // A set ignores repeats, so its size is the number of different tasks met so far, however
    // often the draw brings the same one.
    std::set<DailyTaskType> seen;
    constexpr std::size_t kinds = 16; // all but the rating, which comes only when the game asks for one
    for (int days = 0; days < 200 && seen.size() < kinds; ++days) {
        for (const auto& task : tasks().getDailyTasks()) seen.insert(task.type);
        tapPicture("map-lable-task.png");
        EXPECT_TRUE(descriptionsClearTheirRewards(std::ssize(tasks().getDailyTasks())));
        close();
        stayAway(day);
        tasks().refreshDailyTask();
    }
    // The loop also ends after 200 days. Without this check a description that never came up would
    // pass unnoticed.
    EXPECT_EQ(seen.size(), kinds);

    // Each round measures the rows and then moves every achievement on by one tier, so the next
    // round sees the next intros. The huge count reaches any tier's target, while a single
    // rewardAchievement call takes one tier.
    for (int tier = 0; tier < AchievementInfo::tiers; ++tier) {
        tapPicture("map-lable-ah.png");
        EXPECT_TRUE(descriptionsClearTheirRewards(AchievementInfo::kinds)) << "tier " << tier;
        close();
        for (int kind = 1; kind <= AchievementInfo::kinds; ++kind) {
            const auto type = AchievementType{kind};
            AchievementInfo::getInstance().realizeAchievement(type, 1'000'000'000);
            wait(0);
            AchievementInfo::getInstance().rewardAchievement(type);
        }
    }
}

// Adds other players at the server and the typing of a code to the helpers of Goals.
class Invitations : public Goals {
protected:
    // Returns the newcomer's code.
    std::string addPlayer(const std::string& name) {
        // The name doubles as the device id, so each name makes a player of its own. Doubled
        // braces are fmt's way of writing a single one.
        const auto json = fmt::format(R"({{"did":"{}","gid":"","nick":"{}"}})", name, CommonUtils::base64Encrypt(name));
        return *ReplyReader(askServer("loadInfo", json))["id"].text();
    }

    void enter(const std::string& code) {
        tapPicture("window-invite-input.png");
        tap(find<EditBox>());
        // Text can be inserted only while a field has the focus, which the tap on the edit box
        // must have given it.
        ASSERT_TRUE(engine().typingTarget());
        engine().typingTarget()->insertText(code);
        tapText("Confirm");
    }

    void dismiss() {
        wait(2);
        close();
    }
};
IN_BOTH_LANGUAGES(Invitations);

TEST_P(Invitations, NewFriendsAreListedAndEachPaysOnce) {
    launch();
    tapPicture("map-lable-awards.png");
    EXPECT_TRUE(says("Course_22"));
    tapPicture("window-invite-add.png");
    EXPECT_TRUE(shows(Player::getIDCode()));
    tapText("Copy");
    EXPECT_EQ(device.host.calls.back(), (RecordingHost::Call{"setClipboard", Player::getIDCode()}));
    dismiss();
    tapText("InviteeList");
    EXPECT_TRUE(says("NoInvitee"));

    const char* longName = "Wilhelmina Fitzgerald-Ashcombe";
    for (const std::string name : {"ann", "bob", "cy", longName}) {
        // The friends join at the server, without the running game being told. The launch that
        // follows is what brings them in.
        askServer("acceptInvitation",
                  fmt::format(R"({{"me":"{}","code":"{}"}})", addPlayer(name), Player::getIDCode()));
    }
    launch();
    EXPECT_TRUE(hasBadge("map-lable-awards.png"));
    tapPicture("map-lable-awards.png");
    claim();
    // Four friends and a single claim give four of each prize, so one tap collects for all of
    // them.
    EXPECT_EQ(PropsInfo::numOfProps(LifePrimary), 4);
    EXPECT_EQ(PropsInfo::numOfProps(Shuffle), 4);
    EXPECT_FALSE(says("Get"));
    tapText("InviteeList");
    EXPECT_TRUE(shows("ann") && shows("bob") && shows("cy"));
    EXPECT_TRUE(wrapsBesidePhoto(longName, "ann", 15, find<TableView>()->width() / 3));
}

TEST_P(Invitations, ARewardThatIsTakenMovesToTheEndOfTheList) {
    skipTutorials();
    launch();
    Player::setInviteeHighPassed(30);
    tapPicture("map-lable-awards.png");
    // The parent of the intro is its row, and the row's tag is its place in the list. The row must
    // be in view for the text to be found, hence the scrolling before the second look.
    const auto rowOfReward = [] { return findText(localized("InviteRewardIntro_2", 30))->parent()->tag(); };
    EXPECT_EQ(rowOfReward(), 0);
    claim();
    EXPECT_EQ(PropsInfo::numOfProps(Anchor), 2);
    scrollListToEnd();
    EXPECT_EQ(rowOfReward(), 12);
    EXPECT_TRUE(says("Completed"));
}

TEST_P(Invitations, ATypedCodeGetsTheServersVerdict) {
    skipTutorials();
    launch();
    tapPicture("map-lable-awards.png");
    std::string ownCode = Player::getIDCode();
    // A code typed in small letters must still be recognised as the player's own.
    for (char& letter : ownCode) letter = static_cast<char>(std::tolower(letter));

    // The order matters: the code of "ann" is accepted first, and so the code of "bob" is answered
    // with the name of the one already accepted.
    const std::pair<std::string, std::string> verdicts[] = {
        {ownCode, localized("AcceptInvitationSelf")},
        {"000000", localized("AcceptInvitationNo")},
        {addPlayer("ann"), localized("AcceptInvitationOk", "ann")},
        {addPlayer("bob"), localized("AcceptInvitationDid", "ann")}};
    for (const auto& [code, verdict] : verdicts) {
        enter(code);
        EXPECT_TRUE(shows(verdict));
        dismiss();
    }
    // Four codes are typed but three requests leave the device, because the player's own code is
    // refused without asking the server.
    EXPECT_EQ(std::ranges::count(device.http.sent, "http://server.test/acceptInvitation.do", &HttpRequest::url), 3);

    // The game was started online, so a failed request is reported as such. A game that starts
    // offline says NeedServer instead, as the last test here shows.
    goOffline();
    enter("000000");
    EXPECT_TRUE(says("AcceptInvitationFailed"));
    dismiss();
    tapText("InviteeList");
    EXPECT_TRUE(says("LoadInviteeFailed"));
}

TEST_P(Invitations, TheInviteeListShowsNoCountBelowZero) {
    skipTutorials();
    launch();
    // The server's answer is replaced by one with a count of -1 and one at the lowest 32-bit
    // integer; both must be drawn as 0.
    lieAbout("loadInvitee", R"({"status":"ok","list":[{"gcid":"","name":"Ym9i","coin":"-1","pass":"-2147483648"}]})");
    tapPicture("map-lable-awards.png");
    tapText("InviteeList");
    EXPECT_TRUE(shows("bob") && says("Level", 0) && shows("0"));
}

TEST_P(Invitations, WithoutAServerEveryButtonSaysSo) {
    goOffline();
    launch();
    tapPicture("map-lable-awards.png");
    for (const Node* button : {findPicture("window-invite-add.png"), findPicture("window-invite-input.png"),
                               findText(localized("InviteeList"))}) {
        tap(button);
        EXPECT_TRUE(says("NeedServer"));
        wait(1);
    }
}

} // namespace
} // namespace qv::test
