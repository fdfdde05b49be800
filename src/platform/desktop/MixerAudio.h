#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/Platform.h"

namespace qv {

// Sound through SDL_mixer. Opening the device and decoding happen on a thread of its own, which carries out the calls
// in order, so no frame ever waits for them. Without a device it is silent.
class MixerAudio final : public Audio {
public:
    explicit MixerAudio(Log& log); // told of damaged files, on that thread
    ~MixerAudio() override;

    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path) override;
    void stopMusic(bool release) override;
    void setMusicPaused(bool paused) override;
    void setMusicVolume(float volume) override;

    void preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    unsigned playEffect(const std::string& path, float gain) override;
    void stopEffect(unsigned id) override;
    void setEffectsPaused(bool paused) override;
    void setEffectsVolume(float volume) override;

    // Paused sound is still mixed, as silence. Asleep, the device is fed nothing and costs nothing.
    void setAsleep(bool now);

private:
    class Mixer;
    using Order = std::function<void(Mixer&)>;

    void order(Order order);
    void serve(std::stop_token stop, Log& log);

    unsigned effectsPlayed = 0;
    std::atomic<bool> asleep = false;
    std::mutex mutex;
    std::condition_variable_any ordered;
    std::deque<Order> orders;
    std::jthread thread;
};

} // namespace qv
