#pragma once

#include "engine/core/Engine.h"
#include "platform/headless/HeadlessPorts.h"
#include "platform/headless/MemoryFiles.h"
#include "platform/system/SystemFonts.h"

namespace qv {

struct HeadlessOptions {
    std::uint64_t seed = 1;
    Size frame{768, 1366};
    std::string language = "en";
    std::string serverAddress = "http://server.test";
    Http* http = nullptr; // a real client, in place of the scripted one
};

// A phone in memory with an engine on it. Time passes only when it is told to, and a seed replays a whole run.
class HeadlessDevice final {
public:
    static constexpr float frameSeconds = 1.f / 60;

    explicit HeadlessDevice(HeadlessOptions options = {});

    Engine& engine() { return *engine_; }
    // Kills the process and starts another. Only the files and the wall clock are left.
    void restart();

    void step(float seconds = frameSeconds); // one frame
    void wait(float seconds);
    // False when the time ran out first.
    bool waitUntil(const std::function<bool()>& condition, float atMostSeconds = 60);

    // One finger, in world coordinates. Each takes a frame.
    void tap(Vec2 location);
    void swipe(Vec2 from, Vec2 to);

    NullDisplay display;
    RecordingAudio audio;
    MemoryFiles files;
    SystemFonts fonts;
    VirtualClock clock;
    SeededEntropy entropy;
    ScriptedHttp http;
    RecordingLog log;
    RecordingHost host;

private:
    HeadlessOptions options;
    std::unique_ptr<Engine> engine_;
};

} // namespace qv
