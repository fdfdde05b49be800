#pragma once

#include <string_view>

namespace qv {

// The game's one door to sound. Names have no extension: "click", "bgm_game".
namespace AudioEngine {

void preloadBackgroundMusic(std::string_view name);
void playBackgroundMusic(std::string_view name, float volume = 1);
void stopBackgroundMusic(bool release);
void setBackgroundMusicEnable(bool on); // music that is off plays on, silently
void pauseBackgroundMusic();
void resumeBackgroundMusic();

void preloadEffect(std::string_view name);
void unloadEffect(std::string_view name);
// Sixteen tracked effects sound at once; one more silences the oldest.
unsigned playEffect(std::string_view name, float gain = 1, bool untracked = false);
// For bursts: plays nothing, and says so, within half a second of the same name.
bool playEffectOneByOne(std::string_view name, float gain = 1);
void setEffectsEnable(bool on); // effects that are off play on, almost silently
bool effectsEnabled();          // as last set in this run
void pauseAllEffects();
void resumeAllEffects();

} // namespace AudioEngine

// The player's two switches as stored. Applying them is up to the caller.
namespace CommonUtils {

bool getSoundAvailable();
void setSoundAvailable(bool on);
bool getMusicAvailable();
void setMusicAvailable(bool on);

void playClickSound();

} // namespace CommonUtils
} // namespace qv
