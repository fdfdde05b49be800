/*
 * Gives an Engine ports that work on plain public fields: some record the calls made, others are
 * set from outside to steer the answers. Time and random numbers come from stored state, so equal
 * settings and equal calls give equal results. HTTP replies are held back until answerAll is
 * called.
 */
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/core/Platform.h"

// Ports that touch nothing real and keep a record of what was asked of them.
namespace qv {

class NullDisplay final : public Display {
public:
    Size frameSize() const override { return frame; }
    Size drawableSize() const override { return frame; }
    // The comma stores the title and then returns true, so opening never fails.
    bool openWindow(std::string_view name, const SurfaceAttributes&) override { return title = name, true; }
    void present(const DrawList&) override {}
    void setTextInput(bool) override {}

    Size frame;
    std::string title;
};

class RecordingAudio final : public Audio {
public:
    void preloadMusic(const std::string&) override {}
    void playMusic(const std::string& path) override { music = nameOf(path); }
    void stopMusic(bool) override { music.clear(); }
    void setMusicPaused(bool paused) override { musicPaused = paused; }
    void setMusicVolume(float volume) override { musicVolume = volume; }

    void preloadEffect(const std::string&) override {}
    void unloadEffect(const std::string&) override {}
    unsigned playEffect(const std::string& path, float) override {
        played.push_back(nameOf(path));
        // The count after the push is the id, so clearing played starts the ids from 1 again and
        // older entries in stopped no longer match it.
        return static_cast<unsigned>(played.size());
    }
    void stopEffect(unsigned id) override { stopped.push_back(id); }
    void setEffectsPaused(bool paused) override { effectsPaused = paused; }
    void setEffectsVolume(float volume) override { effectsVolume = volume; }

    std::vector<std::string> played; // without folder and extension; an effect's id is its place here, from 1
    std::vector<unsigned> stopped;
    // Empty when no music is playing. Pausing does not clear it.
    std::string music;
    float musicVolume = 1;
    float effectsVolume = 1;
    bool musicPaused = false;
    bool effectsPaused = false;

private:
    static std::string nameOf(const std::string& path) {
        // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole path is
        // kept. "music/theme.ogg" becomes "theme", and a name without a dot stays whole.
        const std::string file = path.substr(path.rfind('/') + 1);
        return file.substr(0, file.rfind('.'));
    }
};

class VirtualClock final : public Clock {
public:
    // The cast drops the fraction, so 59.9 seconds count as 59.
    std::int64_t wallSeconds() const override { return wallAtStart + static_cast<std::int64_t>(elapsed); }
    std::int64_t processMicroseconds() const override { return static_cast<std::int64_t>(elapsed * 1e6); }

    std::int64_t wallAtStart = 1'800'000'000; // change it to set the device's clock
    // A float would stop adding up frames of 1/60 second after about six days: at 524288 seconds
    // neighbouring floats are 0.0625 apart.
    double elapsed = 0;
};

class SeededEntropy final : public Entropy {
public:
    // SplitMix64, so that neighbouring seeds give unrelated games.
    std::uint32_t draw() override {
        // The state itself moves on by a fixed step, wrapping on overflow, and the lines below
        // only mix a copy of it. Setting state again therefore replays the same draws.
        std::uint64_t bits = state += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return static_cast<std::uint32_t>(bits >> 32);
    }

    std::uint64_t state = 0;
};

// Requests wait here until they are answered, which the device does before every frame.
class ScriptedHttp final : public Http {
public:
    void post(HttpRequest request, std::function<void(HttpReply)> done) override {
        // The copy is recorded first, because the next line moves the request away.
        sent.push_back(request);
        waiting.emplace_back(std::move(request), std::move(done));
    }

    void answerAll() {
        // stalled is looked at before each reply, so a callback can hold back the rest. A request
        // posted from a callback joins the end and is answered in this same call.
        for (; !stalled && !waiting.empty(); waiting.pop_front()) {
            const auto& [request, done] = waiting.front();
            // The entry is popped only after this returns, so the references stay valid: adding to
            // the end of a deque does not move its elements.
            done(server ? server(request) : HttpReply{});
        }
    }

    std::function<HttpReply(const HttpRequest&)> server; // without one, every request fails
    bool stalled = false;
    std::vector<HttpRequest> sent;

private:
    std::deque<std::pair<HttpRequest, std::function<void(HttpReply)>>> waiting;
};

class RecordingLog final : public Log {
public:
    void debug(std::string_view tag, std::string_view line) override {
        lines.push_back(std::string(tag).append(": ").append(line));
    }
    void badAsset(std::string_view name, std::string_view problem) override {
        badAssets.push_back(std::string(name).append(": ").append(problem));
    }

    std::vector<std::string> lines;
    std::vector<std::string> badAssets;
};

class RecordingHost final : public Host {
public:
    // The second parameter of call is not recorded, so two calls that differ only in it compare
    // equal.
    struct Call {
        std::string method;
        std::string argument;

        bool operator==(const Call&) const = default;
    };

    std::optional<std::string> call(std::string_view method, std::string_view, std::string_view argument) override {
        calls.push_back({std::string(method), std::string(argument)});
        // The map's std::less<> lets it be searched with a string_view, without building a string.
        const auto answer = answers.find(method);
        // A method that is not listed answers with an empty text, which is not the same as one
        // listed with nothing.
        return answer == answers.end() ? "" : answer->second;
    }
    void setListener(Listener heard) override { callBack = std::move(heard); }

    std::vector<Call> calls;
    // Nothing in place of a text makes the method a missing one.
    std::map<std::string, std::optional<std::string>, std::less<>> answers{{"getMobileId", "headless-device"},
                                                                           {"videoIsReady", "1"}};
    Listener callBack;
};

} // namespace qv
