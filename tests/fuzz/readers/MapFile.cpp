/*
 * Plays the opening map with fuzzed map data, on a new device for each input so that nothing
 * carries over.
 */
#include "app/GameApplication.h"
#include "foundation/cipher/Cipher.h"
#include "fuzz/Fuzzer.h"
#include "screens/map/MapPlan.h"

namespace qv::fuzz {

Inputs seeds() {
    return deciphered(bakedFiles("data", MapPlan::fileName, ""));
}

// The game opens on the map, which is then dragged.
void feed(std::string_view input) {
    HeadlessDevice device;
    device.files.putAsset("data/" + std::string(MapPlan::fileName), CommonUtils::encryptBytes(input));
    setStage(device);
    // Data that the reader refuses ends here; whatever it accepts has to survive the start and a
    // drag.
    if (!MapPlan::read(engine().windowSize().width)) return;

    startGame(engine());
    showFrames(device);
    device.swipe({400, 1000}, {400, 300});
    showFrames(device, 1);
}

} // namespace qv::fuzz
