/*
 * Turns UTF-8 text into glyphs with positions, line by line. shape makes a Character of each code
 * point, with its width and whether a line may break after it; breakLines cuts these into lines,
 * and layOutText places them. The lines are spans into the vector that shape returned, so it must
 * stay unchanged until the last glyph is placed.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <span>

#include <linebreak.h>
extern "C" {
#include <linebreakdef.h>
}

#include "engine/render/FontBook.h"

namespace qv {
namespace {

// In ems. They are fixed, not the font's own, so that Latin and Chinese lines are equally high and centred.
constexpr float lineHeight = 1.2f;
constexpr float baseline = 0.25f;

struct Character {
    Glyph glyph;
    float width;
    bool blank;
    bool punctuation;
    char breakAfter;
};

using Line = std::span<const Character>;

bool isPunctuation(utf32_t code) {
    const auto within = [code](utf32_t first, utf32_t last) { return code >= first && code <= last; };
    // std::ispunct is defined only for values that fit an unsigned char, hence the range test
    // before it.
    return (code < 0x80 && std::ispunct(static_cast<int>(code))) || within(0x2010, 0x205e) || within(0x3001, 0x303f) ||
           within(0xff01, 0xff0f) || within(0xff1a, 0xff20) || within(0xff3b, 0xff40) || within(0xff5b, 0xff65);
}

std::vector<Character> shape(FontBook& fonts, std::string_view text, const TextStyle& style) {
    // The line breaking library needs its tables prepared before use; the static makes that happen
    // once.
    [[maybe_unused]] static const bool tablesReady = (init_linebreak(), true);
    const auto* bytes = reinterpret_cast<const utf8_t*>(text.data());
    // With Wrap::Anywhere this stays as it is, so a line may break after every character.
    std::vector<char> breaks(text.size(), LINEBREAK_ALLOWBREAK);
    if (style.width > 0 && style.wrap == Wrap::Words) set_linebreaks_utf8(bytes, text.size(), nullptr, breaks.data());

    std::vector<Character> characters;
    for (std::size_t next = 0; next < text.size();) {
        const utf32_t code = lb_get_next_char_utf8(bytes, text.size(), &next);
        if (code == EOS) break; // the text ends inside a character
        if (code == '\n') {
            characters.push_back({{}, 0, true, false, LINEBREAK_MUSTBREAK});
            continue;
        }
        const Glyph glyph = fonts.glyph(code);
        const float width = (glyph.advance + (style.bold ? FontBook::boldness : 0)) * style.size;
        // The library notes a break at a character's last byte, which is next - 1 after decoding.
        // Its forced breaks are dropped here, so only '\n' ends a line by force.
        const char after = breaks[next - 1] == LINEBREAK_ALLOWBREAK ? LINEBREAK_ALLOWBREAK : LINEBREAK_NOBREAK;
        characters.push_back({glyph, width, code == ' ', isPunctuation(code), after});
    }
    return characters;
}

// As many characters as fit. A word that is longer than a whole line is broken wherever the line is full.
std::size_t firstLineLength(Line text, float room) {
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        width += text[i].width;
        // A blank may hang over the edge, as it is invisible there. The test for i > 0 keeps at
        // least one character on a line, however narrow the room. With characters 10 wide and room
        // for 50, "ab cdef" overflows at the e and breaks after the blank, at 3.
        if (room > 0 && width > room && i > 0 && !text[i].blank) return lastBreak > 0 ? lastBreak : i;
        if (text[i].breakAfter == LINEBREAK_MUSTBREAK) return i + 1;
        if (text[i].breakAfter == LINEBREAK_ALLOWBREAK) lastBreak = i + 1;
    }
    return text.size();
}

bool endsParagraph(Line text, std::size_t length) {
    return length == text.size() || text[length - 1].breakAfter == LINEBREAK_MUSTBREAK;
}

// A paragraph should not end on a runt, one character and its stop as "动。" is. Then the line before gives up its
// last word or character, where the two still fit on the last line.
std::size_t avoidingARunt(Line text, std::size_t length, float room) {
    const Line rest = text.subspan(length);
    const std::size_t lastLength = firstLineLength(rest, room);
    const auto isCharacter = [](const Character& character) { return !character.blank && !character.punctuation; };
    if (endsParagraph(text, length) || !endsParagraph(rest, lastLength) ||
        std::ranges::count_if(rest.first(lastLength), isCharacter) != 1) {
        return length;
    }
    std::size_t lastWord = length;
    while (lastWord > 1 && text[lastWord - 1].blank) --lastWord;
    // For "ab cd " followed by "e." the search skips the blank, finds the break before "cd" and
    // returns 3, provided that "cd e." fits on one line. Only this nearest break is tried.
    for (std::size_t shorter = lastWord - 1; shorter > 0; --shorter) {
        if (text[shorter - 1].breakAfter != LINEBREAK_ALLOWBREAK) continue;
        const bool fits = firstLineLength(text.subspan(shorter), room) == length + lastLength - shorter;
        return fits ? shorter : length;
    }
    return length;
}

std::vector<Line> breakLines(Line text, float room) {
    std::vector<Line> lines;
    while (!text.empty()) {
        Line line = text.first(avoidingARunt(text, firstLineLength(text, room), room));
        // The text is cut before blanks are trimmed, so they do not lead the next line. Each round
        // takes at least one character, which ends the loop. A line that is left empty still
        // counts and keeps its height.
        text = text.subspan(line.size());
        while (!text.empty() && !line.empty() && line.back().blank) line = line.first(line.size() - 1);
        lines.push_back(line);
    }
    return lines;
}

float widthOf(Line line) {
    float width = 0;
    for (const auto& character : line) width += character.width;
    return width;
}

} // namespace

TextLayout layOutText(FontBook& fonts, std::string_view utf8, const TextStyle& style) {
    const auto characters = shape(fonts, utf8, style);
    const auto lines = breakLines(characters, style.width);

    TextLayout layout{{style.width, std::max<std::size_t>(lines.size(), 1) * lineHeight * style.size}};
    // The given width is a minimum: a line can be wider when there is no limit or a single
    // character exceeds it.
    for (const Line line : lines) layout.size.width = std::max(layout.size.width, widthOf(line));

    const float indentShare = style.alignment == Align::Left ? 0 : style.alignment == Align::Centre ? 0.5f : 1;
    // Starts one line too high, since each line first moves down. At size 20 one line is 24 high,
    // and the pen goes from 29 to 5.
    Vec2 pen{0, layout.size.height + baseline * style.size};
    for (const Line line : lines) {
        pen = {(layout.size.width - widthOf(line)) * indentShare, pen.y - lineHeight * style.size};
        for (const auto& character : line) {
            if (!character.blank)
                layout.glyphs.push_back({character.glyph, pen + Vec2(character.glyph.shift * style.size, 0)});
            pen.x += character.width;
        }
    }
    return layout;
}

} // namespace qv
