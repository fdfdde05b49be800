/*
 * Shows pieces, introductions and prop dialogs on a bare scene and looks at what is drawn, while
 * the fixture's destructor fails a test whose assets could not be found. Going through every
 * picture is therefore most of the work: the tests walk the table of piece names or the prop
 * numbers and let time pass so that animations load what they need. The line blast test goes
 * further and measures its arrows at chosen moments.
 */
#include "engine/render/DrawList.h"
#include "foundation/text/LocalLanguage.h"
#include "level/LevelTest.h"
#include "level/Sounds.h"
#include "level/board/LevelNames.h"
#include "level/dialogs/PropsPurchaseLayer.h"
#include "level/tutorial/Introductions.h"

namespace qv::test {
namespace {

using enum ElementType;
// The fixture fails any test in which an asset is missing.
using Pictures = LevelTest;

TEST_F(Pictures, EveryKindHasOneInEveryStatusAndThroughEveryChange) {
    std::map<ElementType, int> lastStatus{{HermitCrab, 3},    {TortoiseEgg, 2},    {Shark, 1},          {Octopus, 1},
                                          {Shell, 4},         {Snail, 1},          {SnailWay, 1},       {FireStack, 4},
                                          {JellyfishPink, 1}, {JellyfishColor, 3}, {ButterflyKeeper, 0}};
    // The table of names raises a kind's last status where it goes higher than the list above, and
    // a fish is taken up to Electrified at least. ButterflyKeeper stands in the list with 0 just
    // so that it is tried at all.
    for (const auto& [name, type, status] : pieceNames()) {
        if (!isOneOf(type, Random, SadFish, ColorfulFish)) {
            lastStatus[type] =
                std::max({lastStatus[type], status, isFishElement(type) ? int{FishStatus::Electrified} : 0});
        }
    }
    for (const auto& [type, last] : lastStatus) {
        for (int status = 0; status <= last; ++status) {
            const auto piece = scene().addCentred(make<GameElement>(type));
            piece->setElementStatus(status, true);
            piece->setMultiple(1);
            piece->starAnimation(false);
            piece->starAnimation(true);
            device.wait(2);
            EXPECT_GT(engine().draw().drawCalls(), 0) << static_cast<int>(type) << " in status " << status;
            piece->remove();
        }
    }
    Sound::preloadAll();
}

TEST_F(Pictures, AMultipleShowsOnlyOnFishThatKeepOne) {
    const auto fish = scene().add(make<GameElement>(FishRed));
    fish->setMultiple(2);
    // The number shown is the multiple plus one, so 2 reads as three times the points.
    EXPECT_TRUE(findText("3"));
    fish->setElementStatus(FishStatus::RowBlast);
    fish->setMultiple(2);
    EXPECT_EQ(fish->getMultiple(), 0);
    EXPECT_FALSE(findText("3"));
}

TEST_F(Pictures, ALineBlastsGlowGoesOutAndItsArrowsFadeInFromItsEdgesAndJumpBackUnseen) {
    struct Arrow {
        Vec2 edge; // a share of the picture's size
        Vec2 outward;
        float degrees;
    };
    // Angles turn clockwise from pointing right: down is 90, left 180 and up 270.
    const std::map<int, std::array<Arrow, 2>> arrowsOf = {
        {FishStatus::RowBlast, {{{{0, 0.5f}, {-1, 0}, 180}, {{1, 0.5f}, {1, 0}, 0}}}},
        {FishStatus::ColumnBlast, {{{{0.5f, 1}, {0, 1}, 270}, {{0.5f, 0}, {0, -1}, 90}}}},
    };
    for (const auto& [status, arrows] : arrowsOf) {
        SCOPED_TRACE(status);
        const auto fish = scene().addCentred(make<GameElement>(FishBlue, status));
        const Node& picture = *fish->children().at(0);
        ASSERT_EQ(picture.children().size(), 3);
        const Node& glow = *picture.children()[0];
        // An arrow starts at its edge and travels 6 units outwards. At a share of 0.96 the
        // right-hand one stands 5.76 units beyond the picture's width.
        const auto expectArrows = [&](float shareOfTheWay, float atLeast, float atMost) {
            for (std::size_t i = 0; i < arrows.size(); ++i) {
                const Node& arrow = *picture.children()[i + 1];
                const Vec2 expected =
                    arrows[i].edge * picture.size().extent() + arrows[i].outward * 6.f * shareOfTheWay;
                EXPECT_NEAR(arrow.x(), expected.x, 0.5f);
                EXPECT_NEAR(arrow.y(), expected.y, 0.5f);
                EXPECT_EQ(arrow.rotation(), arrows[i].degrees);
                EXPECT_GE(arrow.opacity(), atLeast);
                EXPECT_LE(arrow.opacity(), atMost);
            }
        };
        expectArrows(0, 0, 0);
        // One trip takes about 0.417 seconds, so 0.4 is a share of 0.96. The next wait ends 0.033
        // seconds into the second trip, a share of 0.08, where the arrow is almost invisible
        // again; the jump back is thus hidden.
        device.wait(0.4f); // nearly out
        expectArrows(0.96f, 230, 255);
        EXPECT_GT(glow.scale().x, 1.015f);
        device.wait(0.05f); // and back, and fading in again
        expectArrows(0.08f, 0, 30);
        device.wait(0.35f); // the glow's pulse nearly over
        EXPECT_LT(glow.opacity(), 30);
        fish->remove();
    }
}

TEST_F(Pictures, EveryKindIsIntroducedOnceInWords) {
    for (const auto& [name, type, status] : pieceNames()) file.placements.push_back({type, status});
    const auto kinds = takeNewKinds(file);
    // IceBlock yields two entries, so what counts as a kind is not the type alone.
    EXPECT_EQ(std::ranges::count(kinds, IceBlock, &Placement::type), 2);
    // The first call has recorded the kinds as introduced, so the same file holds nothing new.
    EXPECT_TRUE(takeNewKinds(file).empty());
    scene().add(introductionPage(kinds));
    EXPECT_THAT(visibleTexts(), testing::Each(testing::Not(testing::StartsWith("Course"))));
}

TEST_F(Pictures, EveryPropHasItsPicturesAndADemonstration) {
    // The prop numbers have a gap: after 10 the step of 41 leads to 51, and the count goes on by
    // ones up to Weeder.
    for (int number = 1; number <= static_cast<int>(PropsType::Weeder); number += number == 10 ? 41 : 1) {
        const auto dialog = scene().add(make<PropsPurchaseLayer>(PropsType{number}, menus));
        device.wait(1);
        tapText(device, localized("PlayDemo"));
        EXPECT_FALSE(findPicture("common-demo-mark.png"));
        EXPECT_THAT(visibleTexts(), testing::Each(testing::Not(testing::StartsWith("Props"))));
        dialog->remove();
    }
}

} // namespace
} // namespace qv::test
