#pragma once

#include <gmock/gmock.h>

#include "BuildSettings.h"
#include "engine/core/Assets.h"
#include "support/Screen.h"

namespace qv::test {

// A device that shows an empty scene and has the interface's pictures loaded, without the game running on it.
class InterfaceTest : public testing::Test {
protected:
    explicit InterfaceTest(HeadlessOptions options = {}) : device(std::move(options)) { setStage(); }

    void restart() {
        device.restart();
        setStage();
    }
    static Scene& scene() { return *engine().runningScene(); }

    void failWrites(bool fail) {
        device.files.fateOf = [fail](int) { return fail ? MemoryFiles::Fate::Fail : MemoryFiles::Fate::Succeed; };
    }
    // From now on these events are added to `heard`.
    void listenTo(std::initializer_list<std::string_view> events) {
        for (const auto event : events) scene().listen(event, [this, event] { heard.push_back(event); });
    }

    std::vector<std::string_view> heard;
    HeadlessDevice device;

private:
    void setStage() {
        engine().assets().setSearchPaths({"sound", "data", "hd"});
        engine().assets().setTextureKey(settings::textureKey);
        engine().assets().addSheet("texture.plist");
        showEmptyScene(device);
    }
};

} // namespace qv::test
