#pragma once

#include "bake/sound/Score.h"

namespace qv::bake {

inline constexpr int sampleRate = 44100;
inline constexpr int stereo = 2;

using Samples = std::vector<float>; // left and right in turn

// Where in the samples a moment lies.
inline std::size_t sampleIndex(double seconds) {
    return static_cast<std::size_t>(seconds * sampleRate + 0.5) * stereo;
}

// Plays the score through FluidSynth, and goes on until its echoes have died away.
Result<Samples> perform(const Score& score);

} // namespace qv::bake
