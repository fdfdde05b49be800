/*
 * Tests the boosters that are chosen before a level and act as it starts, and the intro that is
 * shown meanwhile. A board is sketched as rows of words, one for each cell: a dot is a place
 * without a cell, an underscore an empty cell, and a plus sign adds a layer. The fixture hands out
 * a booster, starts the level with it and checks that it was spent.
 */
#include "data/props/PropsInfo.h"
#include "level/LevelTest.h"
#include "level/Sounds.h"
#include "level/hud/TargetLayer.h"
#include "support/Screen.h"

namespace qv::test {
namespace {

using enum ElementType;
class Boosters : public LevelTest {
protected:
    void startWith(PropsType booster, const Sketch& rows) {
        PropsInfo::changeNumOfProps(booster, 1);
        file.properties.recommended = booster;
        boosters.useRecommendedProp = true;
        start(rows);
        EXPECT_EQ(PropsInfo::numOfProps(booster), 0);
    }
};

TEST_F(Boosters, EachActsOnItsOwnKind) {
    using Prop = PropsType;
    // Rows such as the Hammer's also hold something to be left alone: it turns the crab into crab1
    // and takes crab2 away, while the egg stays.
    const std::tuple<PropsType, std::string, std::string> cases[] = {
        {Prop::Defibrillator, "puff puff1 r", "puff1 _ r"},
        {Prop::Sonar, "r! g~", "r g~"},
        {Prop::Depressant, "r! g~", "r! g"},
        {Prop::Torch, "r+ice g+ice2 ice3 ice5", "r g+ice1 _+ice2 ice4"},
        {Prop::Hammer, "crab crab2 egg", "crab1 _ egg"},
        {Prop::Incubator, "crab egg egg1", "crab egg1 _"},
        {Prop::Shovel, "r+grass g+grass+grass", "r g+grass"},
        {Prop::Somnifacient, "shark octo", "shark1 octo1"},
        {Prop::Spongia, "jelly pink gaudy", "_ pink1 gaudy1"},
        {Prop::Psychedelic, "r g~ b", "p g~ p"},
        {Prop::Sucker, "ink octo", "_ octo"},
        {Prop::Weeder, "snail r", "snail1 r"},
    };
    for (const auto& [booster, before, after] : cases) {
        startWith(booster, {before});
        expectBoard({after});
    }
}

TEST_F(Boosters, SleepersWakeAtTheFourthTurnEnd) {
    startWith(PropsType::Somnifacient, {"shark r . octo g"});
    for (int turn = 0; turn < 3; ++turn) passTurn();
    expectBoard({"shark1 r . octo1 g"});
    // Three turn ends leave both asleep and this one only wakes them. The shark eats and the
    // octopus inks in the fifth.
    passTurn();
    expectBoard({"shark r . octo g"});
    passTurn();
    expectBoard({"_ shark . octo ink"});
}

TEST_F(Boosters, ExtraStepsAndDoubleArePaidForAndOneThatIsNotOwnedIsSkipped) {
    boosters = {.addStep = true, .doubleScore = true};
    file.properties.targets = {{FishRed, 99}};
    PropsInfo::changeNumOfProps(PropsType::AddStep, 2);
    PropsInfo::changeNumOfProps(PropsType::Double, 1);
    start({"r r g r"});
    EXPECT_EQ(level().stepsAtStart, 25);
    move({3, 0}, {2, 0});
    // Three reds bring 45 points and count 3 towards the target, so doubled they give 90 and 6.
    EXPECT_EQ(level().score, 90);
    EXPECT_EQ(realized(FishRed), 6);

    // One AddStep is left but no Double, so the steps are added again and the factor stays 1.
    start({"r"});
    EXPECT_EQ(level().steps, 25);
    EXPECT_EQ(level().doubleFactor, 1);
}

// The counts and the shade go first; the box stays under the icons until they have reached the bar.
TEST_F(Boosters, TheIntroBoxStaysUntilItsIconsHaveFlown) {
    file.properties.targets = {{FishRed, 9}};
    open({"r g b"});
    ASSERT_TRUE(device.waitUntil([] { return find<TargetLayer>() != nullptr; }));
    const Ref<Node> intro = find<TargetLayer>()->self();
    // Relies on the order of the children: the box is the first in the intro, and a count is the
    // last in the box.
    const Ref<Node> box = intro->children().front();
    const Ref<Node> count = box->children().back();
    ASSERT_TRUE(device.waitUntil([&] { return played(Sound::gameStart) && intro->opacity() == 0; }));
    EXPECT_EQ(count->opacity(), 0);
    EXPECT_EQ(box->opacity(), 255);
    EXPECT_NE(intro->parent(), nullptr);
}

} // namespace
} // namespace qv::test
