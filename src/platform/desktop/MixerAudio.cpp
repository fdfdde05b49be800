/*
 * Plays music and effects through SDL_mixer on a thread of its own. Each public call but setAsleep
 * becomes an order in a list under the mutex; the thread takes the whole list at once and carries
 * it out on Mixer, which needs no lock because no other thread touches it. Sleep goes round the
 * list: an atomic flag holds up the audio callback itself. If the device does not open, orders are
 * still taken and dropped, so the list does not grow.
 */
#include "platform/desktop/MixerAudio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "platform/system/Disk.h"

namespace qv {
namespace {

constexpr int sampleRate = 44100;
constexpr int samplesPerBuffer = 1024;
constexpr int voiceCount = 24;
// At 44100 samples a second, two channels and two bytes each, a second takes 176400 bytes.
constexpr std::size_t decodedBudget = 1 << 20; // six seconds of sound

int mixerVolume(float volume) {
    // With SDL_mixer's maximum of 128, a volume of 0.5 gives 64. The clamp also keeps out negative
    // values, which SDL_mixer takes as a question and not as a setting.
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

// On a machine without a sound card, ALSA would fill the terminal with its search for one.
void hushAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    struct Quiet {
        static void ignore(const char*, int, const char*, int, const char*, ...) {}
    };
    // Looked up at run time, so the program need not be linked with ALSA; where the library is not
    // loaded, nothing is done.
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(Handler)>(setHandler)(Quiet::ignore);
    }
}

} // namespace

class MixerAudio::Mixer final {
public:
    explicit Mixer(Log& log) : log(log) { Mix_AllocateChannels(voiceCount); }

    void loadMusic(const std::string& path) {
        if (path.empty() || tunes.contains(path)) return;
        // A tune that fails to load stays in the map as null, so it is reported once and not tried
        // again until it is released.
        if (!tunes.try_emplace(path, Mix_LoadMUS(path.c_str()), Mix_FreeMusic).first->second)
            log.badAsset(path, Mix_GetError());
    }

    void playMusic(const std::string& path) {
        loadMusic(path);
        Mix_HaltMusic();
        playing = path;
        if (const auto tune = tunes.find(path); tune != tunes.end() && tune->second)
            Mix_PlayMusic(tune->second.get(), -1);
    }

    void stopMusic(bool release) {
        Mix_HaltMusic();
        if (release) tunes.erase(playing);
    }

    // A level names dozens of effects and plays a few. They wait compressed, for one decodes in a millisecond or two,
    // and only those played last stay decoded.
    void loadEffect(const std::string& path) {
        // An unreadable file is kept as an empty one and comes out as damaged when it is first
        // played.
        if (!path.empty() && !effects.contains(path)) effects[path].file = readDiskFile(path).value_or("");
    }

    void unloadEffect(const std::string& path) { effects.erase(path); }

    void playEffect(const std::string& path, unsigned id, float gain) {
        Mix_Chunk* samples = path.empty() ? nullptr : decode(path);
        const int voice = Mix_GroupAvailable(-1);
        // With all 24 voices busy the new effect is dropped; no sound is cut off for it.
        if (!samples || voice < 0) return;
        voices[voice] = {id, gain};
        // Set before playing, or the effect would start at the volume of the voice's last one.
        Mix_Volume(voice, mixerVolume(gain * effectsVolume));
        Mix_PlayChannel(voice, samples, 0);
    }

    void stopEffect(unsigned id) {
        // A voice keeps its id after its sound has ended, and stopping it then does no harm. Once
        // the voice is reused, the old id is found no more.
        const auto voice = std::ranges::find(voices, id, &Voice::id);
        if (voice != voices.end()) Mix_HaltChannel(static_cast<int>(voice - voices.begin()));
    }

    void setEffectsVolume(float volume) {
        effectsVolume = volume;
        // The gain is kept per voice so that it can be scaled again: gain 0.5 at volume 0.5 gives
        // 32 of 128.
        for (int voice = 0; voice < voiceCount; ++voice) Mix_Volume(voice, mixerVolume(voices[voice].gain * volume));
    }

private:
    struct Effect {
        std::string file;
        bool damaged = false;
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples{nullptr, Mix_FreeChunk};
        std::uint64_t lastPlayed = 0;
    };

    struct Voice {
        unsigned id = 0;
        float gain = 0;
    };

    Mix_Chunk* decode(const std::string& path) {
        loadEffect(path);
        auto& effect = effects[path];
        // The highest number marks the newest effect, which keepWithinBudget spares: it is not on
        // a voice yet, and its samples are about to be returned.
        effect.lastPlayed = ++plays;
        if (!effect.samples && !effect.damaged) {
            effect.samples.reset(
                Mix_LoadWAV_RW(SDL_RWFromConstMem(effect.file.data(), static_cast<int>(effect.file.size())), true));
            effect.damaged = !effect.samples;
            if (effect.damaged) log.badAsset(path, Mix_GetError());
            keepWithinBudget();
        }
        return effect.samples.get();
    }

    bool isPlaying(const Mix_Chunk* samples) const {
        for (int voice = 0; voice < voiceCount; ++voice) {
            // The chunk is compared only for a voice that is playing, for an idle one may still
            // name samples that were freed.
            if (Mix_Playing(voice) && Mix_GetChunk(voice) == samples) return true;
        }
        return false;
    }

    // Lets go of the samples played longest ago, as long as no voice is playing them.
    void keepWithinBudget() {
        std::vector<Effect*> decoded;
        std::size_t bytes = 0;
        for (auto& [path, effect] : effects) {
            if (!effect.samples) continue;
            decoded.push_back(&effect);
            bytes += effect.samples->alen;
        }
        std::ranges::sort(decoded, {}, &Effect::lastPlayed);
        for (auto* effect : decoded) {
            // Oldest first: three effects of 500000 bytes make 1500000, and freeing one leaves
            // 1000000, which fits. If the oldest is playing, the next one goes instead. A single
            // effect above the budget stays.
            if (bytes <= decodedBudget || effect->lastPlayed == plays) break;
            if (isPlaying(effect->samples.get())) continue;
            bytes -= effect->samples->alen;
            effect->samples.reset();
        }
    }

    Log& log;
    std::map<std::string, std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>> tunes;
    std::string playing;
    std::map<std::string, Effect> effects;
    std::uint64_t plays = 0;
    std::array<Voice, voiceCount> voices;
    float effectsVolume = 1;
};

MixerAudio::MixerAudio(Log& log) {
    hushAlsa();
    // Without audio no thread is started, and order then ignores each call.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    thread = std::jthread([this, &log](std::stop_token stop) { serve(stop, log); });
}

MixerAudio::~MixerAudio() {
    if (!thread.joinable()) return;
    // The sleeping callback must be let go first, or closing the device on the thread would wait
    // for it and the join would never end.
    setAsleep(false);
    thread = {};
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::serve(std::stop_token stop, Log& log) {
    std::optional<Mixer> mixer;
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, samplesPerBuffer, nullptr, 0) == 0) {
        mixer.emplace(log);
        // Runs at the end of each mix, inside the audio callback. It returns at once while the
        // flag is false, and otherwise blocks there until setAsleep clears it.
        const auto doze = [](int, void*, int, void* flag) { static_cast<std::atomic<bool>*>(flag)->wait(true); };
        Mix_RegisterEffect(MIX_CHANNEL_POST, doze, nullptr, &asleep);
    }
    while (true) {
        std::unique_lock lock(mutex);
        // False only when a stop is requested and no orders are left, so those given before the
        // stop are still carried out.
        if (!ordered.wait(lock, stop, [this] { return !orders.empty(); })) break;
        // The orders run without the lock, so a caller does not wait while a file is decoded.
        const auto batch = std::exchange(orders, {});
        lock.unlock();
        for (const auto& order : batch) {
            if (mixer) order(*mixer);
        }
    }
    // Tunes and samples must be freed while SDL_mixer is still open.
    mixer.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_TLSCleanup(); // SDL tidies up only after the threads that it started itself
}

void MixerAudio::order(Order order) {
    if (!thread.joinable()) return;
    const std::lock_guard lock(mutex);
    orders.push_back(std::move(order));
    ordered.notify_one();
}

void MixerAudio::setAsleep(bool now) {
    asleep = now;
    asleep.notify_all();
}

void MixerAudio::preloadMusic(const std::string& path) {
    // The order runs later, so it holds its own copy of the path.
    order([=](Mixer& mixer) { mixer.loadMusic(path); });
}

void MixerAudio::playMusic(const std::string& path) {
    order([=](Mixer& mixer) { mixer.playMusic(path); });
}

void MixerAudio::stopMusic(bool release) {
    order([=](Mixer& mixer) { mixer.stopMusic(release); });
}

void MixerAudio::setMusicPaused(bool paused) {
    order([=](Mixer&) { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); });
}

void MixerAudio::setMusicVolume(float volume) {
    order([=](Mixer&) { Mix_VolumeMusic(mixerVolume(volume)); });
}

void MixerAudio::preloadEffect(const std::string& path) {
    order([=](Mixer& mixer) { mixer.loadEffect(path); });
}

void MixerAudio::unloadEffect(const std::string& path) {
    order([=](Mixer& mixer) { mixer.unloadEffect(path); });
}

unsigned MixerAudio::playEffect(const std::string& path, float gain) {
    // The id is handed out before the effect is played. If it never gets a voice, stopping it
    // finds nothing.
    const unsigned id = ++effectsPlayed;
    order([=](Mixer& mixer) { mixer.playEffect(path, id, gain); });
    return id;
}

void MixerAudio::stopEffect(unsigned id) {
    order([=](Mixer& mixer) { mixer.stopEffect(id); });
}

void MixerAudio::setEffectsPaused(bool paused) {
    // Here -1 means all voices.
    order([=](Mixer&) { paused ? Mix_Pause(-1) : Mix_Resume(-1); });
}

void MixerAudio::setEffectsVolume(float volume) {
    order([=](Mixer& mixer) { mixer.setEffectsVolume(volume); });
}

} // namespace qv
