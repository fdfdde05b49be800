/*
 * Checks the path from a written plan to a playable level: reading the plan, composing and
 * designing a board, auditing it, storing it and having a bot play it. The audit tests draw small
 * boards as text and compare the flaw found with the one expected. The plan tests write a plan of
 * their own beside the copied pantry and follow it to a draft, an error message or a finished
 * level.
 */
#include <gmock/gmock.h>

#include "levelgen/design/Audit.h"
#include "levelgen/design/Composer.h"
#include "levelgen/design/Designer.h"
#include "levelgen/design/LevelFolder.h"
#include "levelgen/design/Sketch.h"
#include "playtest/play/Run.h"
#include "support/ScratchFolder.h"

namespace qv::levelgen {
namespace {

using enum ElementType;
using testing::HasSubstr;
using Rows = std::vector<std::string>;

// Works on a copy of the campaign's plan and tileset.
class Levelgen : public testing::Test {
protected:
    // Tests overwrite plan.txt and write levels, so they work in the scratch folder and leave the
    // source as it is. Called without options, copy() takes the files lying directly in campaign
    // and does not descend into subfolders.
    Levelgen() {
        const std::filesystem::path source = QV_LEVEL_FOLDER;
        std::filesystem::copy(source / "campaign", scratch.path);
        std::filesystem::copy(source / "pieces.tsx", scratch.path);
    }

    // Replaces the copied plan.txt; whatever else readPlan() needs still comes from the campaign.
    Result<Plan> planOf(std::string_view text) const {
        scratch.write("plan.txt", text);
        return readPlan(scratch.path);
    }

    test::ScratchFolder scratch;
};

TEST_F(Levelgen, TheAuditFindsWhatSpoilsABoard) {
    struct Case {
        Rows outline;
        Rows pieces;
        // Part of the expected message; empty means that the board must pass.
        const char* flaw;
    };
    const Rows open{"#####", "#####", "#####", "#####"};
    const Case cases[] = {
        {open, {"@...C", ".>>>.", ".....", "SwwE."}, ""},
        {{"#...#", "#####"}, {"....."}, "cannot be refilled"},
        {open, {".....", ".___.", "....."}, "cannot be refilled"},
        {open, {".....", ".QDO."}, "cannot be refilled"},
        {{"##A##", "#####", "##a##"}, {"....."}, "a portal"},
        {{"#####", "#####", ".###."}, {"..@.."}, "a pearl can be trapped"},
        {open, {".....", "Sww..", ".ww..", "..E.."}, "touches another"},
        {open, {".....", ">>>..", "<<<.."}, "touches another"},
        {open, {".....", "Sww.E"}, "is broken"},
        {open, {".....", "..B.."}, "butterfly"},
        {{"###"}, {"rrr"}, "a run stands"},
    };
    const auto pantry = readPantry(scratch.path);
    ASSERT_TRUE(pantry) << pantry.failure().reason;
    Auditor auditor;
    // The outline is given first and the pieces are traced onto it. Target and fish are the same
    // for each board, so the drawing alone decides the verdict.
    const auto levelOf = [&](const Case& drawn) {
        Sketch sketch(*pantry, {"", drawn.outline});
        sketch.trace({"", drawn.pieces});
        LevelFile file = sketch.toLevel();
        file.properties = {{{FishRed, 20}}, {{FishRed, 0}, {FishGreen, 0}, {FishBlue, 0}, {FishYellow, 0}}};
        return file;
    };
    for (const Case& drawn : cases) {
        const auto flaw = auditor.findFlaw(levelOf(drawn));
        // Tests the first character: an empty flaw means that none may be found. This line does
        // the work for sound boards, since HasSubstr("") matches whatever text comes back.
        EXPECT_EQ(flaw.has_value(), *drawn.flaw != 0) << flaw.value_or(drawn.flaw);
        EXPECT_THAT(flaw.value_or(""), HasSubstr(drawn.flaw));
    }

    // Starts from the one sound drawing, so what is set next is the only cause of a flaw.
    LevelFile file = levelOf(cases[0]);
    file.properties.recommended = PropsType::Torch;
    EXPECT_THAT(auditor.findFlaw(file).value_or(""), HasSubstr("nothing to act on"));
    // The torch is still set, so the audit must name the impossible target although the booster
    // has nothing to act on either.
    file.properties.targets[HermitCrab] = 2;
    EXPECT_THAT(auditor.findFlaw(file).value_or(""), HasSubstr("more than there is"));
}

// The booster must leave the level to be played: it may not meet every target, nor put to sleep what brings one.
TEST_F(Levelgen, TheAuditFindsABoosterThatLeavesNothingToPlay) {
    struct Case {
        Rows pieces;
        PropsType booster;
        std::map<ElementType, int> targets;
        const char* flaw;
    };
    // Neighbouring rows differ just enough to turn the verdict. The torch takes one layer of ice:
    // "11111" loses five blocks and meets a target of 5, while "11112" loses four, which meets 4
    // but not 5. With the source asleep, the two Venom in ".xOx." still serve a target of 2, but 6
    // would need more to grow.
    const Case cases[] = {
        {{".....", "11111"}, PropsType::Torch, {{IceBlock, 5}}, "meets every target"},
        {{".....", "11112"}, PropsType::Torch, {{IceBlock, 4}}, "meets every target"},
        {{".....", "11112"}, PropsType::Torch, {{IceBlock, 5}}, ""},
        {{".....", "11111"}, PropsType::Torch, {{IceBlock, 5}, {FishRed, 20}}, ""},
        {{".....", ".xxx."}, PropsType::Sucker, {{Venom, 3}}, "meets every target"},
        {{".....", ".HHh."}, PropsType::Defibrillator, {{Hedgehog, 2}}, "meets every target"},
        {{".....", ".HHh."}, PropsType::Defibrillator, {{Hedgehog, 3}}, ""},
        {{".....", ".xOx."}, PropsType::Somnifacient, {{Venom, 6}}, "stills the only source"},
        {{".....", ".xOx."}, PropsType::Somnifacient, {{Venom, 2}}, ""},
        {{".....", ".xOx."}, PropsType::Sucker, {{Venom, 6}}, ""},
        {{".....", "SwwwE"}, PropsType::Weeder, {{Snail, 1}}, "meets every target"},
        {{".....", "SwwwE"}, PropsType::Weeder, {{Snail, 2}}, ""},
    };
    const auto pantry = readPantry(scratch.path);
    ASSERT_TRUE(pantry) << pantry.failure().reason;
    Auditor auditor;
    for (const Case& drawn : cases) {
        Sketch sketch(*pantry, {"", {"#####", "#####", "#####", "#####"}});
        sketch.trace({"", drawn.pieces});
        LevelFile file = sketch.toLevel();
        file.properties = {drawn.targets, {{FishRed, 0}, {FishGreen, 0}, {FishBlue, 0}, {FishYellow, 0}}};
        file.properties.recommended = drawn.booster;
        const auto flaw = auditor.findFlaw(file);
        // Names the second row, because the first is empty in each case.
        EXPECT_EQ(flaw.has_value(), *drawn.flaw != 0) << drawn.pieces[1] << ": " << flaw.value_or(drawn.flaw);
        EXPECT_THAT(flaw.value_or(""), HasSubstr(drawn.flaw));
    }
}

TEST_F(Levelgen, ABoosterNamedInThePlanTakesThePlaceOfTheIngredients) {
    const auto plan = planOf("wins 1:50\n1-3 Ice grass, Ice grass booster:Shovel, Ice grass booster:none");
    ASSERT_TRUE(plan) << plan.failure().reason;
    // Indexed by level number - 1. Level 1 names no booster and gets the one that goes with its
    // ingredients, level 2 overrides it, and "none" in level 3 takes it away.
    const std::optional<PropsType> boosters[] = {PropsType::Torch, PropsType::Shovel, std::nullopt};
    for (const Recipe& recipe : plan->recipes) {
        // Seeded with the level's number, so a failure can be repeated.
        RandomEngine random(recipe.number);
        std::optional<Draft> draft;
        for (const Drawing* outline : outlinesFor(plan->pantry, recipe, random)) {
            // Not each outline suits a recipe, so they are tried in turn until one gives a draft.
            // If none does, draft is empty and the assertion below names the level. The same
            // engine serves all attempts, so a failed one changes the draws of the next.
            if ((draft = compose(plan->pantry, recipe, *outline, random))) break;
        }
        ASSERT_TRUE(draft) << "level " << recipe.number;
        EXPECT_EQ(draft->file.properties.recommended, boosters[recipe.number - 1]) << "level " << recipe.number;
    }
}

TEST_F(Levelgen, AMistakeInThePlanIsReportedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"1 Icing", "\"Icing\" is not known"},
        {"1 Ropes Fish", "\"Ropes\" is not known"},
        {"1 @nowhere Fish", "\"@nowhere\""},
        {"2 Fish", "the next level is 1"},
        {"1-2 Fish, ice", "has no target"},
        {"rhythm fast", "\"fast\" is not known"},
        {"1 Ice booster:Hammers", "\"booster:Hammers\" is not known"},
    };
    for (const auto& [line, reason] : cases) {
        // The note and the wins line come first, so the faulty line is the third. Notes must be
        // counted too, or the reported number would be off by one.
        const auto plan = planOf(std::string("; a note\nwins 1:50\n") + line);
        EXPECT_THAT(plan.failure().reason, testing::AllOf(HasSubstr("plan.txt: line 3"), HasSubstr(reason)));
    }
}

TEST_F(Levelgen, ALevelSurvivesItsFileAndIsWonAsOftenAsPlanned) {
    // Level 101 stands exactly on the second wins entry, so its planned share is 50 percent with
    // nothing to interpolate.
    const auto plan = planOf("wins 1:90 101:50\n1-101 volcano Ice Fish");
    ASSERT_TRUE(plan) << plan.failure().reason;
    const auto designed = designLevel(plan->pantry, plan->recipes.back());
    ASSERT_TRUE(designed) << designed.failure().reason;

    const auto folder = LevelFolder::open(scratch.path);
    // write() gives back something that is true on failure, hence ASSERT_FALSE.
    ASSERT_FALSE(folder->write(101, *designed));
    const auto file = folder->read(101);
    ASSERT_TRUE(file) << file.failure().reason;
    // Turning the level just read into text again must give the stored file character for
    // character, so a field lost in reading or writing shows up here.
    EXPECT_EQ(*folder->toTmx(*file), scratch.read("level_101.tmx"));

    playtest::Tally tally;
    for (int seed = 1; seed <= 100; ++seed) tally.add(playtest::play({*file}, playtest::greedyBot, seed));
    // With 100 runs the wins are percentages. Pure chance at 50 percent has a standard deviation
    // of 5, so a band of 32 to 68 also leaves room for the designer's own estimate to be off.
    EXPECT_NEAR(tally.wins, 50, 18);
    // About half of the wins should earn three stars: 50 wins allow 10 to 40 of them.
    EXPECT_NEAR(tally.stars[3], tally.wins / 2, 15);
}

} // namespace
} // namespace qv::levelgen
