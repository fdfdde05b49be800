#pragma once

#include <chrono>
#include <thread>

#include "engine/core/Platform.h"

namespace qv {

// What a phone's host application does, as far as a desktop can. There is no advertising network: a rewarded video is a
// plain card of the host's own, and the other advertisements do nothing.
class DesktopHost final : public Host {
public:
    using Seconds = std::chrono::duration<float>;

    struct Options {
        std::string language;
        std::string storePage;
        Seconds videoLength{3};
    };

    DesktopHost(FileSystem& files, Entropy& entropy, Options options)
        : files(files), entropy(entropy), options(std::move(options)) {}

    std::optional<std::string> call(std::string_view method, std::string_view signature,
                                    std::string_view argument = {}) override;
    void setListener(Listener heard) override { listener = std::move(heard); }

    // While the video holds the screen, the game is neither seen nor touched.
    bool showsVideo() const { return now() < videoEnd; }
    bool showsNotice() const { return now() < noticeEnd; }
    void drawVideo(DrawList& list) const;
    void drawNotice(DrawList& list) const;

private:
    using Moment = std::chrono::time_point<std::chrono::steady_clock, std::chrono::duration<double>>;

    static Moment now() { return std::chrono::steady_clock::now(); }
    std::string deviceId();
    void share(const std::string& text);
    void loadVideo();
    void showVideo();

    FileSystem& files;
    Entropy& entropy;
    Options options;
    Listener listener;
    bool videoIsLoaded = false;
    Moment videoEnd;
    Moment noticeEnd;
    std::jthread projectionist;
};

} // namespace qv
