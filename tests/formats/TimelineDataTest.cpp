/*
 * Parses timelines from JSON and samples them at single frames. Keys are written as a frame number
 * with an optional easing, in whatever order, and sample() finds the value between them.
 */
#include "engine/formats/TimelineData.h"
#include "formats/Refusal.h"

namespace qv::test {
namespace {

TEST(TimelineData, KeysAreSortedAndEachEasesTowardsTheNext) {
    const auto timeline = parseTimeline(R"({"lastFrame": 40, "parts": [{
        "rotation": {"30": 0, "10 linear": 20, "20 step": 40}, "scale": 2, "picture": {"0": "a", "10": "b"}}]})");
    ASSERT_TRUE(timeline) << timeline.failure().reason;
    const auto& part = timeline->parts.at(0);
    // Sorted, the keys are 10, 20 and 30. Before the first its value holds, and 12.5 is a quarter
    // of the way from 20 to 40, so 25. A step key keeps its 40 until frame 30, and after the last
    // key nothing changes.
    for (const auto& [frame, degrees] : {std::pair{0.f, 20.f}, {12.5f, 25.f}, {29.f, 40.f}, {30.f, 0.f}, {99.f, 0.f}}) {
        EXPECT_FLOAT_EQ(sample(part.rotation, frame), degrees) << "at frame " << frame;
    }
    EXPECT_EQ(sample(part.scale, 7), Vec2(2, 2));
    EXPECT_EQ(sample(part.picture, 9.9f), "a");
    EXPECT_EQ(sample(part.picture, 10), "b");
}

TEST(TimelineData, MalformedTimelinesAreRefusedWithTheirLine) {
    const auto part = [](const std::string& fields) { return "{\"parts\": [\n{" + fields + "}]}"; };
    // Frame 5 given twice is refused even though the easings differ, as is a number too large for
    // a float.
    expectRefusals(parseTimeline, {{"{\n\"parts\": [", "line 2"},
                                   {"[]", "expected an object"},
                                   {part(R"("rotaton": 1)"), "line 2: \"rotaton\""},
                                   {part(R"("rotation": {"0 bouncy": 1})"), "\"rotation\""},
                                   {part(R"("rotation": {"5": 1, "5 in": 2})"), "\"rotation\""},
                                   {part(R"("position": [0, 1e300])"), "\"position\""},
                                   {repeated("{\"parts\":[", 100000) + repeated("]}", 100000), "\"parts\""}});
}

} // namespace
} // namespace qv::test
