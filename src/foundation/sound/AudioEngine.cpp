/*
 * Plays music and effects through the platform's audio, finding each name's mp3 among the assets.
 * The volumes, the on and off flags and the recent effects live in one state object for the run,
 * while the player's switches are stored in the user defaults. The two are not linked here:
 * storing a switch does not change the sound, and setting a flag does not store it.
 */
#include "foundation/sound/AudioEngine.h"

#include <deque>

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/UserDefaults.h"

namespace qv {
namespace {

constexpr std::size_t maxTrackedEffects = 16;
constexpr std::int64_t throttleMicroseconds = 500'000;
constexpr float effectsVolume = 1;
constexpr float mutedEffectsVolume = 0.001f;
constexpr std::string_view soundKey = "Sound";
constexpr std::string_view musicKey = "Music";

// Both flags start as on, whatever the stored switches say, so those must be applied after a
// start.
struct SoundState {
    // The volume last asked for, kept even while music is off. Music started at 0.6 while off
    // plays at 0, and switching it on brings back 0.6.
    float musicVolume = 1;
    bool musicEnabled = true;
    bool effectsEnabled = true;
    std::deque<unsigned> trackedEffectIds; // oldest first
    std::map<std::string, std::int64_t, std::less<>> lastPlayTicks;
};

SoundState& state() {
    return engine().service<SoundState>();
}

Audio& audio() {
    return engine().platform().audio;
}

const std::string& pathOf(std::string_view name) {
    return engine().assets().locate(std::string(name) + ".mp3");
}

void applyMusicVolume() {
    audio().setMusicVolume(state().musicEnabled ? state().musicVolume : 0);
}

void storeSwitch(std::string_view key, bool on) {
    engine().userDefaults().set(key, on);
    // Flushed at once, so the choice does not depend on a later flush.
    engine().userDefaults().flush();
}

} // namespace

namespace AudioEngine {

void preloadBackgroundMusic(std::string_view name) {
    audio().preloadMusic(pathOf(name));
}

void playBackgroundMusic(std::string_view name, float volume) {
    state().musicVolume = volume;
    // Comes before playing, so that the track does not begin at the previous track's volume.
    applyMusicVolume();
    audio().playMusic(pathOf(name));
}

void stopBackgroundMusic(bool release) {
    audio().stopMusic(release);
}

void setBackgroundMusicEnable(bool on) {
    state().musicEnabled = on;
    applyMusicVolume();
}

void pauseBackgroundMusic() {
    audio().setMusicPaused(true);
}

void resumeBackgroundMusic() {
    audio().setMusicPaused(false);
}

void preloadEffect(std::string_view name) {
    audio().preloadEffect(pathOf(name));
}

void unloadEffect(std::string_view name) {
    audio().unloadEffect(pathOf(name));
}

unsigned playEffect(std::string_view name, float gain, bool untracked) {
    auto& tracked = state().trackedEffectIds;
    // A call adds at most one id, so the size cannot jump past the limit and testing for equality
    // is enough. Ids leave the queue only here, so an effect that has already ended still holds
    // its place until it is the oldest.
    if (tracked.size() == maxTrackedEffects) {
        audio().stopEffect(tracked.front());
        tracked.pop_front();
    }
    const unsigned id = audio().playEffect(pathOf(name), gain);
    if (!untracked) tracked.push_back(id);
    return id;
}

bool playEffectOneByOne(std::string_view name, float gain) {
    const auto now = engine().platform().clock.processMicroseconds();
    auto& last = state().lastPlayTicks[std::string(name)];
    // Only a play that goes through moves the mark, so a steady burst is thinned and not silenced:
    // calls at 1.0, 1.3 and 1.6 seconds play, skip and play. A gap of exactly half a second still
    // skips.
    if (now - last <= throttleMicroseconds) return false;
    playEffect(name, gain);
    last = now;
    return true;
}

void setEffectsEnable(bool on) {
    state().effectsEnabled = on;
    audio().setEffectsVolume(on ? effectsVolume : mutedEffectsVolume);
}

bool effectsEnabled() {
    return state().effectsEnabled;
}

void pauseAllEffects() {
    audio().setEffectsPaused(true);
}

void resumeAllEffects() {
    audio().setEffectsPaused(false);
}

} // namespace AudioEngine

namespace CommonUtils {

bool getSoundAvailable() {
    return engine().userDefaults().boolean(soundKey, true);
}

void setSoundAvailable(bool on) {
    storeSwitch(soundKey, on);
}

bool getMusicAvailable() {
    return engine().userDefaults().boolean(musicKey, true);
}

void setMusicAvailable(bool on) {
    storeSwitch(musicKey, on);
}

void playClickSound() {
    AudioEngine::playEffect("click");
}

} // namespace CommonUtils
} // namespace qv
