#pragma once

#include "bake/kitchen/Source.h"

namespace qv::bake {

// How one line of a score sounds.
struct Voice {
    int bank = 0; // of General MIDI
    int program = 0;
    float gain = 0; // decibels
    float pan = 0;  // from -1 (left) to 1
    float ring = 0; // seconds for which each note is held beyond its length
};

struct Note {
    Voice voice;
    double start = 0; // seconds
    double length = 0;
    int key = 0;
    int slide = 0; // semitones by which it has moved when it ends
    int velocity = 0;
};

// One effect or piece of music; docs/assets.md describes the notation.
struct Score {
    std::string name;
    std::size_t offset = 0; // of its heading in the file
    bool loops = false;
    float tempo = 60;
    float gain = 0;    // decibels away from the common loudness
    float room = 0.3f; // reverberation, from 0 to 1
    double length = 0; // seconds
    std::vector<Note> notes;
};

Result<std::vector<Score>> parseScores(const Source& source);

} // namespace qv::bake
