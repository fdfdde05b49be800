/*
 * Renders a score into interleaved stereo samples. perform sorts the notes by start and then goes
 * block by block, striking the notes that are due before it renders. The Synthesiser bends the
 * sounding notes along their slides and releases them when their time is up. It keeps pointers to
 * the notes, so they must stay in place until the rendering ends.
 */
#include "bake/sound/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <memory>

#include <fluidsynth.h>

namespace qv::bake {
namespace {

constexpr int blockFrames = 64; // FluidSynth's own grain
constexpr double echoSeconds = 2.5;
constexpr int bendRange = 24;
// The middle of MIDI's 14-bit bend, which runs from 0 to 16383.
constexpr int bendCentre = 8192;

// Every note takes the next channel, so that it slides and rings without disturbing its neighbours.
constexpr int channelCount = 256;

enum Controller { Volume = 7, Pan = 10, Reverb = 91 };

struct Sounding {
    const Note* note;
    int channel;
};

class Synthesiser final {
public:
    Synthesiser() {
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        fluid_settings_setnum(settings.get(), "synth.sample-rate", sampleRate);
        fluid_settings_setint(settings.get(), "synth.midi-channels", channelCount);
        fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1); // unpacks only the instruments in use
        fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
        fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
        fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.55);
        fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
        fluid_settings_setnum(settings.get(), "synth.reverb.width", 0.9);
        // The synthesiser reads its settings as it is created, so they have to be complete by now.
        synth.reset(new_fluid_synth(settings.get()));
        font = fluid_synth_sfload(synth.get(), QV_SOUND_FONT, false);
    }

    bool ready() const { return font != FLUID_FAILED; }

    void strike(const Note& note, float room) {
        // A channel is taken again after 256 further notes, and what is set below then applies to
        // it anew.
        const int channel = notesStruck++ % channelCount;
        const auto control = [&](Controller controller, float share) {
            fluid_synth_cc(synth.get(), channel, controller, static_cast<int>(std::lround(share * 127)));
        };
        // Pinning keeps the samples loaded when no channel has the preset selected any more.
        fluid_synth_pin_preset(synth.get(), font, note.voice.bank, note.voice.program);
        fluid_synth_program_select(synth.get(), channel, font, note.voice.bank, note.voice.program);
        // A gain of -20 dB gives a share of 0.316 and a controller value of 40, and the square of
        // 40/127 is about 0.1, which is -20 dB again.
        control(Volume, std::pow(10.f, note.voice.gain / 40)); // MIDI volume is squared
        control(Pan, (note.voice.pan + 1) / 2);
        control(Reverb, room);
        fluid_synth_pitch_wheel_sens(synth.get(), channel, bendRange);
        fluid_synth_noteon(synth.get(), channel, note.key, note.velocity);
        sounding.push_back({&note, channel});
    }

    void render(double now, float* block) {
        // Bends are set before the block is written, so a new note never sounds with the bend that
        // an earlier one left on its channel.
        sounding.remove_if([&](const Sounding& entry) { return !sustain(entry, now); });
        fluid_synth_write_float(synth.get(), blockFrames, block, 0, stereo, block, 1, stereo);
    }

private:
    bool sustain(const Sounding& entry, double now) {
        const auto& [note, channel] = entry;
        const double semitones = note->slide * std::clamp((now - note->start) / note->length, 0.0, 1.0);
        // Halfway through a slide of 12, 6 semitones give 8192 + 2047 = 10239. A full 24 upwards
        // reaches 16383, the highest value there is.
        fluid_synth_pitch_bend(synth.get(), channel,
                               bendCentre + static_cast<int>(semitones / bendRange * (bendCentre - 1)));
        // While the note rings, its slide stays at the final pitch.
        if (now < note->start + note->length + note->voice.ring) return true;
        fluid_synth_noteoff(synth.get(), channel, note->key);
        return false;
    }

    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{new_fluid_settings(),
                                                                                 delete_fluid_settings};
    // Declared after the settings so that it is destroyed before them, as FluidSynth requires.
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth{nullptr, delete_fluid_synth};
    int font = FLUID_FAILED;
    int notesStruck = 0;
    std::list<Sounding> sounding;
};

} // namespace

Result<Samples> perform(const Score& score) {
    Synthesiser synthesiser;
    if (!synthesiser.ready()) return Failure{"the sound font " QV_SOUND_FONT " cannot be read"};

    auto notes = score.notes;
    // The notes arrive voice by voice, but the loop below only looks at the next one, so they must
    // be in order of time.
    std::ranges::stable_sort(notes, {}, &Note::start);
    double end = score.length;
    for (const auto& note : notes) end = std::max(end, note.start + note.length + note.voice.ring);

    Samples samples;
    auto next = notes.begin();
    while (samples.size() < sampleIndex(end + echoSeconds)) {
        const auto done = samples.size();
        // A note waits for the first block that begins at or after its start, which makes it late
        // by less than 64 frames, or about 1.5 milliseconds.
        for (; next != notes.end() && sampleIndex(next->start) <= done; ++next) synthesiser.strike(*next, score.room);
        samples.resize(done + blockFrames * stereo);
        // The address is taken after resizing, which may have moved the samples.
        synthesiser.render(static_cast<double>(done) / stereo / sampleRate, &samples[done]);
    }
    return samples;
}

} // namespace qv::bake
