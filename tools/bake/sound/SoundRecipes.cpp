#include "bake/sound/SoundRecipes.h"

#include <cmath>
#include <memory>

#include <fmt/core.h>
#include <lame/lame.h>

#include "bake/kitchen/Parallel.h"
#include "bake/sound/Synthesiser.h"

namespace qv::bake {
namespace {

// In decibels below full scale. Several effects often sound at once, so each leaves room for the others.
constexpr float commonLoudness = -17;
constexpr float highestPeak = -5;
constexpr float silence = -70;

// In decibels below a sound's own peak.
constexpr float audibleStart = -24;
constexpr float audibleEnd = -30;

constexpr double latestStartSeconds = 0.03;
constexpr double fadeSeconds = 0.25;
constexpr double listeningSeconds = 0.15; // about the time over which the ear sums loudness

float amplitude(float decibels) {
    return std::pow(10.f, decibels / 20);
}

float peakOf(const Samples& samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

// The root mean square of the loudest stretch.
float loudnessOf(const Samples& samples) {
    const auto window = sampleIndex(listeningSeconds);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i] - (i < window ? 0 : samples[i - window] * samples[i - window]);
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

auto louderThan(float decibels, const Samples& samples) {
    return [floor = peakOf(samples) * amplitude(decibels)](float sample) { return std::abs(sample) > floor; };
}

// What rings on after the last bar is heard under the first, as if the piece had already been playing.
void wrapTail(Samples& samples, std::size_t length) {
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void cutTail(Samples& samples) {
    const std::size_t audible =
        samples.rend() - std::find_if(samples.rbegin(), samples.rend(), louderThan(audibleEnd, samples));
    const auto fade = sampleIndex(fadeSeconds);
    samples.resize(audible / stereo * stereo + fade);
    for (std::size_t i = 0; i < fade; ++i) samples.rbegin()[i] *= static_cast<float>(i) / static_cast<float>(fade);
}

// The first frame becomes LAME's header, which tells a decoder how much padding to drop at either end.
std::string encodeMp3(const Samples& samples) {
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    lame_set_in_samplerate(lame.get(), sampleRate);
    lame_set_out_samplerate(lame.get(), sampleRate);
    lame_set_VBR(lame.get(), vbr_default);
    lame_set_VBR_q(lame.get(), 3);
    lame_init_params(lame.get());

    const int frames = static_cast<int>(samples.size() / stereo);
    std::vector<unsigned char> bytes(frames * 5 / 4 + 2 * 7200); // LAME's worst case, and as much again to flush
    const int room = static_cast<int>(bytes.size());
    int length = lame_encode_buffer_interleaved_ieee_float(lame.get(), samples.data(), frames, bytes.data(), room);
    length += lame_encode_flush(lame.get(), bytes.data() + length, room - length);
    lame_get_lametag_frame(lame.get(), bytes.data(), bytes.size());
    return {bytes.begin(), bytes.begin() + length};
}

Result<std::string> record(const Source& source, const Score& score) {
    const auto fault = [&](std::string_view what) {
        return source.failureAt(score.offset, fmt::format("\"{}\" {}", score.name, what));
    };
    auto samples = perform(score);
    if (!samples) return source.failure(samples.failure());
    if (score.notes.empty() || peakOf(*samples) < amplitude(silence)) return fault("is silent");

    if (score.loops) {
        wrapTail(*samples, sampleIndex(score.length));
    } else {
        const std::size_t start = std::ranges::find_if(*samples, louderThan(audibleStart, *samples)) - samples->begin();
        if (start > sampleIndex(latestStartSeconds)) return fault("does not start at once");
        cutTail(*samples);
    }
    const float factor = std::min(amplitude(commonLoudness + score.gain) / loudnessOf(*samples),
                                  amplitude(highestPeak) / peakOf(*samples));
    for (auto& sample : *samples) sample *= factor;
    return encodeMp3(*samples);
}

Result<Outputs> makeSounds(const Source& source) {
    const auto scores = parseScores(source);
    if (!scores) return scores.failure();
    const auto files = inParallel(*scores, [&](const Score& score) { return record(source, score); });
    Outputs outputs;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!files[i]) return files[i].failure();
        outputs["sound/" + (*scores)[i].name + ".mp3"] = *files[i];
    }
    return outputs;
}

} // namespace

void planSounds(const fs::path& assets, Plan& plan) {
    planEach(plan, assets / "sounds", ".score", {}, makeSounds);
}

} // namespace qv::bake
