/*
 * Plays a timeline twice on one stage, looping and with a callback, and draws it in three rounds;
 * input that parseTimeline() refuses is skipped before a stage is set up.
 */
#include "engine/nodes/Timeline.h"

#include "engine/nodes/Layer.h"
#include "fuzz/Fuzzer.h"

namespace qv::fuzz {

Inputs seeds() {
    return bakedFiles("data", "", ".csb");
}

void feed(std::string_view input) {
    if (!parseTimeline(input)) return;
    HeadlessDevice device;
    device.files.putAsset("input.csb", std::string(input));
    setStage(device);
    engine().runningScene()->addCentred(make<Timeline>("input.csb"))->loop();
    engine().runningScene()->addCentred(make<Timeline>("input.csb"))->play([] {});
    for (int still = 0; still < 3; ++still) showFrames(device, 1);
}

} // namespace qv::fuzz
