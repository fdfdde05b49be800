/*
 * Turns the text of a score file into scores whose notes are timed in seconds, or into a failure
 * at the first faulty word. The text is cut into statements, and the first word of each makes it a
 * heading, a phrase or a voice. A heading opens a score, and the voices after it add their notes
 * to that score. A phrase is stored as bare words and read as music only when a voice plays it, so
 * it must stand above that voice, though not above other phrases that use it.
 */
#include "bake/sound/Score.h"

#include <algorithm>
#include <map>
#include <span>

#include <fmt/core.h>

#include "bake/sound/Instruments.h"
#include "engine/formats/Reading.h"

namespace qv::bake {
namespace {

using Words = std::span<const std::string_view>;

constexpr double beatsPerBar = 4;
constexpr double longestSeconds = 300;
// Also the slack that comparisons of bars and lengths allow for rounding.
constexpr double shortestBeats = 0.001;
// The synthesiser's bendRange has to be at least this, or long slides would fall short.
constexpr int longestSlide = 24;
constexpr int highestMidi = 127;
constexpr int mostRepeats = 256;
// Semitones above C: C, D, E, G and A.
constexpr int pentatonic[] = {0, 2, 4, 7, 9};

// Cuts the text at the first separator and answers with what followed it.
std::optional<std::string_view> cutAt(std::string_view& text, std::string_view separator) {
    const auto at = text.find(separator);
    if (at == text.npos) return std::nullopt;
    const auto rest = text.substr(at + separator.size());
    text = text.substr(0, at);
    return rest;
}

// A statement is a line and those after it that begin with a bar line. The words point into the text.
std::vector<std::vector<std::string_view>> statementsOf(std::string_view text) {
    std::vector<std::vector<std::string_view>> statements;
    for (std::optional rest = text; rest;) {
        auto line = *rest;
        rest = cutAt(line, "\n");
        cutAt(line, "//");
        line = trimmed(line);
        // Blank lines and lines with only a comment end no statement, so a bar line after them
        // still continues it. A statement gets its first word right below, which is why the parser
        // may read words[0] unchecked.
        if (!line.empty() && (statements.empty() || line[0] != '|')) statements.emplace_back();
        while (!line.empty()) {
            const auto others = cutAt(line, " ");
            statements.back().push_back(line);
            line = trimmed(others.value_or(""));
        }
    }
    return statements;
}

// "C4", "F#5", "Bb2" or a drum's name.
std::optional<int> keyOf(std::string_view name) {
    if (const auto* drum = std::ranges::find(drums, name, &Drum::name); drum != std::end(drums)) return drum->key;
    // The place of a letter in this string is its semitone: C is 0, E is 4, F is 5, B is 11.
    const auto semitone = std::string_view("C D EF G A B").find(name.substr(0, 1));
    if (name.size() < 2 || semitone == name.npos) return std::nullopt;
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const auto octave = parseNumber<int>(name.substr(accidental ? 2 : 1));
    if (!octave || *octave < 0 || *octave > 8) return std::nullopt;
    // C4 gives 5 * 12 + 0 = 60, and Bb2 gives 3 * 12 + 11 - 1 = 46.
    return (*octave + 1) * 12 + static_cast<int>(semitone) + accidental;
}

struct Setting {
    std::string_view name;
    float& value;
    float low;
    float high;
};

// Each method answers false once it has noted the word at fault.
class Parser final {
public:
    explicit Parser(const Source& source) : source(source) {}

    Result<std::vector<Score>> parse() {
        for (const auto& statement : statementsOf(source.text)) {
            if (!read(statement)) return failure;
        }
        return std::move(scores);
    }

private:
    // The word must be a view into the source's text, since its offset comes from subtracting
    // pointers. A fault inside a phrase is therefore reported where the phrase is written, not
    // where it is played.
    bool fail(std::string_view word, std::string_view fault) {
        failure = source.failureAt(word.data() - source.text.data(), fmt::format("\"{}\" {}", word, fault));
        return false;
    }

    bool read(Words words) {
        const bool heading = words[0] == "effect" || words[0] == "music";
        if (!heading && words[0] != "phrase") return readVoice(words);
        if (words.size() < 2) return fail(words[0], "needs a name");
        if (heading) return readHeading(words);
        return phrases.try_emplace(words[1], words.begin() + 2, words.end()).second || fail(words[1], "is there twice");
    }

    bool readHeading(Words words) {
        if (std::ranges::count(scores, words[1], &Score::name) > 0) return fail(words[1], "is there twice");
        auto& score = scores.emplace_back();
        score.name = words[1];
        score.offset = words[0].data() - source.text.data();
        score.loops = words[0] == "music";
        words = words.subspan(2);
        if (!readSettings(words,
                          {{"tempo", score.tempo, 20, 400}, {"gain", score.gain, -40, 6}, {"room", score.room, 0, 1}}))
            return false;
        return words.empty() || fail(words[0], "is not a setting");
    }

    // Stops at the first word without an equals sign and leaves the rest in words for the caller.
    // Settings must therefore come before a voice's notes. Both limits are allowed values.
    bool readSettings(Words& words, std::initializer_list<Setting> settings) {
        for (; !words.empty() && words[0].find('=') != words[0].npos; words = words.subspan(1)) {
            auto name = words[0];
            const auto value = parseNumber<float>(*cutAt(name, "="));
            const auto* setting = std::ranges::find(settings, name, &Setting::name);
            if (setting == settings.end()) return fail(words[0], "is not a setting");
            if (!value || *value < setting->low || *value > setting->high) return fail(words[0], "is out of range");
            setting->value = *value;
        }
        return true;
    }

    bool readVoice(Words words) {
        const auto name = words[0];
        const auto* instrument = std::ranges::find(instruments, name, &Instrument::name);
        if (instrument == std::end(instruments)) return fail(name, "is not an instrument");
        if (scores.empty()) return fail(name, "comes before any effect or music");
        // A fresh player takes each voice back to beat 0, with a length of one beat and the
        // default velocity.
        player = {{instrument->bank, instrument->program}};
        auto& voice = player.voice;
        words = words.subspan(1);
        if (!readSettings(words,
                          {{"gain", voice.gain, -40, 0}, {"pan", voice.pan, -1, 1}, {"ring", voice.ring, 0, 10}}))
            return false;
        if (!play(words, 0, 0)) return false;

        auto& score = scores.back();
        const double length = seconds(player.beat);
        // The first voice sets the length. At tempo 120, 16 beats last 8 seconds, so a second
        // voice of 12 beats fails in music; in an effect, the longest voice counts.
        const bool differs = score.length > 0 && std::abs(length - score.length) > shortestBeats;
        if (score.loops && differs) return fail(name, "is not as long as the voices above it");
        score.length = std::max(score.length, length);
        return true;
    }

    // Phrases play through the same player, so a length or velocity set inside one stays in force
    // after it.
    bool play(Words words, int shift, int depth) {
        for (const auto word : words) {
            if (word == "|") {
                // The remainder is the distance to the nearest bar, early or late: beat 7.9995
                // gives -0.0005 and passes, while beat 6 is 2 away and fails.
                if (std::abs(std::remainder(player.beat, beatsPerBar)) > shortestBeats)
                    return fail(word, "ends no whole bar");
            } else if (word[0] == '@') {
                player.velocity = parseNumber<int>(word.substr(1)).value_or(0);
                if (player.velocity < 1 || player.velocity > highestMidi) return fail(word, "is out of range");
            } else if (!(word[0] == '$' ? playPhrase(word, shift, depth) : playNote(word, shift))) {
                return false;
            }
        }
        return true;
    }

    bool playPhrase(std::string_view word, int shift, int depth) {
        auto name = word.substr(1);
        // The count is cut off first because it comes last: "$riff+12*2" leaves "riff+12", and
        // then "riff" with 12 semitones up. A count of 0 plays nothing.
        const auto repeats = parseNumber<unsigned>(cutAt(name, "*").value_or("1"));
        const auto up = parseNumber<std::uint8_t>(cutAt(name, "+").value_or("0"));
        const auto down = parseNumber<std::uint8_t>(cutAt(name, "-").value_or("0"));
        const auto phrase = phrases.find(name);
        if (phrase == phrases.end() || !repeats || *repeats > mostRepeats || !up || !down)
            return fail(word, "is not a phrase");
        // A phrase that plays itself would recurse without end; the depth is what reveals it.
        if (depth == maxNesting) return fail(word, "contains itself");
        for (unsigned i = 0; i < *repeats; ++i) {
            if (!play(phrase->second, shift + *up - *down, depth + 1)) return false;
        }
        return true;
    }

    bool playNote(std::string_view word, int shift) {
        auto pitch = word;
        // A length lasts until another is given: in "C4:2 E4" both notes take 2 beats. One that
        // cannot be read becomes 0 and fails the check below.
        if (const auto length = cutAt(pitch, ":")) player.length = parseNumber<double>(*length).value_or(0);
        if (player.length < shortestBeats || seconds(player.beat + player.length) > longestSeconds) {
            return fail(word, "is too short or too long");
        }
        const bool sound =
            pitch == "-" || (pitch.find("..") != pitch.npos ? addRun(pitch, shift) : addChord(pitch, shift));
        player.beat += player.length;
        return sound || fail(word, "is not a note");
    }

    // Takes one key and calls itself for what follows the plus sign. "C4+E4>G4" adds key 60
    // without a slide, then key 64 with a slide of 3. The shift moves both ends of a slide alike.
    bool addChord(std::string_view chord, int shift) {
        const auto others = cutAt(chord, "+");
        const auto target = cutAt(chord, ">");
        const auto from = keyOf(chord);
        const auto to = keyOf(target.value_or(chord));
        return from && to && std::abs(*to - *from) <= longestSlide &&
               add(*from + shift, *to - *from, player.beat, player.length) && (!others || addChord(*others, shift));
    }

    // Every note of the pentatonic scale on C from one key to another, evenly spaced.
    bool addRun(std::string_view run, int shift) {
        // Must come before the next line, as it also cuts the run down to its first key.
        const auto to = keyOf(*cutAt(run, ".."));
        const auto from = keyOf(run);
        if (!from || !to) return false;
        std::vector keys{*from};
        // Both ends are kept even if they lie outside the scale. C4..C5 gives 60, 62, 64, 67, 69
        // and 72, each a sixth of the length; equal ends give one note.
        for (int key = *from; key != *to;) {
            key += *to > *from ? 1 : -1;
            if (key == *to || std::ranges::count(pentatonic, key % 12) > 0) keys.push_back(key);
        }
        const double step = player.length / static_cast<double>(keys.size());
        // Starts one step early, because the beat is advanced before each note is added.
        double beat = player.beat - step;
        return std::ranges::all_of(keys, [&](int key) { return add(key + shift, 0, beat += step, step); });
    }

    // The key is checked after shifting, since a phrase moved up or down can leave the MIDI range.
    bool add(int key, int slide, double beat, double beats) {
        scores.back().notes.push_back({player.voice, seconds(beat), seconds(beats), key, slide, player.velocity});
        return key >= 0 && key <= highestMidi;
    }

    double seconds(double beats) const { return beats * 60 / scores.back().tempo; }

    struct Player {
        Voice voice;
        double beat = 0;
        double length = 1;
        int velocity = 100;
    };

    const Source& source;
    std::vector<Score> scores;
    // Names and words are views into the source's text, which must outlive the parser.
    std::map<std::string_view, std::vector<std::string_view>> phrases;
    Player player;
    Failure failure;
};

} // namespace

Result<std::vector<Score>> parseScores(const Source& source) {
    return Parser(source).parse();
}

} // namespace qv::bake
