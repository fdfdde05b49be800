/*
 * Two tables that turn the words of a score into numbers: the first word of a voice is looked up
 * among the instruments, and a note's name among the drums before it is tried as a pitch.
 */
#pragma once

#include <string_view>

// The names that scores use, with their General MIDI numbers.
namespace qv::bake {

struct Instrument {
    std::string_view name;
    int program;
    int bank = 0;
};

// FluidSynth finds percussion in this bank. There the key chooses the drum instead of a pitch.
inline constexpr int drumBank = 128;

inline constexpr Instrument instruments[] = {
    {"celesta", 8},    {"glockenspiel", 9}, {"musicbox", 10},   {"vibraphone", 11},     {"marimba", 12},
    {"xylophone", 13}, {"guitar", 24},      {"bass", 32},       {"pizzicato", 45},      {"harp", 46},
    {"timpani", 47},   {"strings", 48},     {"trumpet", 56},    {"tuba", 58},           {"clarinet", 71},
    {"bassoon", 70},   {"flute", 73},       {"bottle", 76},     {"ocarina", 79},        {"buzz", 81},
    {"kalimba", 108},  {"agogo", 113},      {"steeldrum", 114}, {"woodblock", 115},     {"taiko", 116},
    {"breath", 121},   {"surf", 122},       {"applause", 126},  {"drums", 0, drumBank},
};

struct Drum {
    std::string_view name;
    int key;
};

// The parser accepts these names under whichever instrument is playing, where they simply stand
// for the key.
inline constexpr Drum drums[] = {
    {"kick", 36},  {"rim", 37},    {"crash", 49},    {"tambourine", 54}, {"splash", 55},
    {"bongo", 60}, {"conga", 63},  {"tumba", 64},    {"cabasa", 69},     {"maracas", 70},
    {"guiro", 73}, {"claves", 75}, {"triangle", 81}, {"shaker", 82},
};

} // namespace qv::bake
