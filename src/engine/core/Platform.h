#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

// The ports: the only way in which the engine, and the game above it, reach the machine.
namespace qv {

class DrawList;

class Port {
public:
    Port() = default;
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;
    virtual ~Port() = default;
};

// Bits of each buffer.
struct SurfaceAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 24;
    int stencil = 8;
    int multisamples = 0;
};

class Display : public Port {
public:
    // The pixels of the phone's screen. It never changes, whatever becomes of the window.
    virtual Size frameSize() const = 0;
    // The real pixels that the frame covers at the moment.
    virtual Size drawableSize() const = 0;
    virtual bool openWindow(std::string_view title, const SurfaceAttributes& attributes) = 0;
    virtual void present(const DrawList& list) = 0;
    virtual void setTextInput(bool wanted) = 0;
};

// Paths come from Assets::locate. One that is empty or cannot be played stays silent.
class Audio : public Port {
public:
    virtual void preloadMusic(const std::string& path) = 0;
    virtual void playMusic(const std::string& path) = 0; // in a loop
    virtual void stopMusic(bool release) = 0;
    virtual void setMusicPaused(bool paused) = 0;
    virtual void setMusicVolume(float volume) = 0;

    virtual void preloadEffect(const std::string& path) = 0;
    virtual void unloadEffect(const std::string& path) = 0;
    virtual unsigned playEffect(const std::string& path, float gain) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void setEffectsPaused(bool paused) = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

class FileSystem : public Port {
public:
    // Both end in a slash.
    virtual const std::string& assetFolder() const = 0;
    virtual const std::string& saveFolder() const = 0;

    virtual bool exists(const std::string& path) = 0;
    // At most `limit` bytes from `offset` on; none past the end.
    virtual std::optional<std::string> read(const std::string& path, std::size_t limit = std::string::npos,
                                            std::size_t offset = 0) = 0;
    // True once the bytes are on the disk, though a new file's name is not until the save folder is synced. A failed
    // write may leave any part of them behind.
    virtual bool write(const std::string& path, std::string_view bytes) = 0;
    // Replaces `to` in one step. A power cut before the save folder is synced may undo it.
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    virtual bool remove(const std::string& path) = 0;
    // Puts the save folder's new names, renames and removals on the disk. A failure is not told: by then they are in
    // place for every reader, and nothing would undo them whole.
    virtual void syncSaveFolder() = 0;
};

class Fonts : public Port {
public:
    // The font file that stands in for a family (rank 0) or fills the gaps of those before it; empty after the last.
    // The bytes last as long as the process.
    virtual std::string_view face(std::string_view family, int rank) = 0;
};

class Clock : public Port {
public:
    virtual std::int64_t wallSeconds() const = 0;         // since the epoch
    virtual std::int64_t processMicroseconds() const = 0; // since the process started
};

class Entropy : public Port {
public:
    virtual std::uint32_t draw() = 0;
};

struct HttpRequest {
    std::string url;
    std::string body;
    bool immediate = false; // otherwise it waits for the queued requests before it
    int connectTimeoutSeconds = 10;
};

struct HttpReply {
    bool succeeded = false;
    std::string body;
};

class Http : public Port {
public:
    // Calls `done` once, on any thread, unless the port is destroyed first.
    virtual void post(HttpRequest request, std::function<void(HttpReply)> done) = 0;
};

class Log : public Port {
public:
    virtual void debug(std::string_view tag, std::string_view line) = 0;
    virtual void badAsset(std::string_view name, std::string_view problem) = 0;
};

// The application that the game runs inside.
class Host : public Port {
public:
    using Listener = std::function<void(std::string_view callback)>;

    // Calls a static method of the host, named with its JNI signature. Yields nothing when the host lacks the method,
    // and an empty text when the method has no result.
    virtual std::optional<std::string> call(std::string_view method, std::string_view signature,
                                            std::string_view argument = {}) = 0;
    // The listener hears the host's native callbacks by name, on any thread.
    virtual void setListener(Listener listener) = 0;
};

struct Platform {
    Display& display;
    Audio& audio;
    FileSystem& files;
    Fonts& fonts;
    Clock& clock;
    Entropy& entropy;
    Http& http;
    Log& log;
    Host& host;
    std::string language;      // two letters, such as "en" or "zh"
    std::string serverAddress; // when not empty, it overrides the build's setting
};

} // namespace qv
