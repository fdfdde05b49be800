/*
 * Feeds bytes to the property list parser and, when they parse, to the code that reads such a list
 * as something else. A list that was read must survive being written and read again. After that
 * its sprites and its emitter are drawn on a headless stage. Input that does not parse ends the
 * run early, so the seeds are baked lists and one that mixes value types.
 */
#include "engine/formats/PropertyList.h"

#include "engine/core/Assets.h"
#include "engine/formats/SpriteSheet.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Particles.h"
#include "engine/nodes/Sprite.h"
#include "fuzz/Fuzzer.h"

namespace qv::fuzz {

Inputs seeds() {
    Inputs lists{writePropertyList({{"Sound", true}, {"list", ValueList{1, 2.5, "text", ValueMap{}}}})};
    for (const auto folder : {"particles", "hd", "localized/zh"}) {
        for (auto& list : bakedFiles(folder, "", ".plist")) lists.push_back(std::move(list));
    }
    return lists;
}

// The same list is read as a save, as a sprite sheet and as an emitter.
void feed(std::string_view input) {
    const auto values = parsePropertyList(input);
    if (!values) return;
    require(bool(parsePropertyList(writePropertyList(*values))), "what was read can be saved and read again");

    HeadlessDevice device;
    // The sheet is added by its file name, so the input has to be an asset before that.
    device.files.putAsset("input.plist", std::string(input));
    setStage(device);
    Scene& scene = *engine().runningScene();
    if (const auto sheet = parseSpriteSheet(input)) {
        engine().assets().addSheet("input.plist");
        for (const auto& [name, frame] : sheet->frames) scene.addCentred(sprite(name));
    }
    if (auto emitter = parseParticles(input)) {
        emitter->picture = "game-star.png"; // without a picture nothing is worked out
        scene.addCentred(make<Particles>(*emitter));
    }
    showFrames(device);
}

} // namespace qv::fuzz
