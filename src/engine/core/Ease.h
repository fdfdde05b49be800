#pragma once

#include <cmath>
#include <numbers>

namespace qv {

enum class Ease { Linear, Step, SineIn, SineOut, SineInOut, BackIn, BackOut, CircInOut };

// Maps the share of the time gone by to the share of the way made; 0 and 1 map to themselves.
inline float eased(Ease ease, float t) {
    constexpr float pi = std::numbers::pi_v<float>;
    constexpr float overshoot = 1.70158f;
    if (t >= 1) return 1;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::Step: return 0;
    case Ease::SineIn: return 1 - std::cos(t * pi / 2);
    case Ease::SineOut: return std::sin(t * pi / 2);
    case Ease::SineInOut: return (1 - std::cos(t * pi)) / 2;
    case Ease::BackIn: return t * t * ((overshoot + 1) * t - overshoot);
    case Ease::BackOut: return 1 + (t - 1) * (t - 1) * ((overshoot + 1) * (t - 1) + overshoot);
    case Ease::CircInOut:
        return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (1 + std::sqrt(1 - 4 * (1 - t) * (1 - t))) / 2;
    }
    return t;
}

} // namespace qv
