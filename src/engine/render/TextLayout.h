#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace qv {

class FontBook;

enum class Align { Left, Centre, Right };
enum class Wrap { Words, Anywhere };

struct TextStyle {
    float size = 0; // points to the em
    bool bold = false;
    float width = 0; // 0 for lines of any length
    Wrap wrap = Wrap::Words;
    Align alignment = Align::Left;
};

struct Glyph {
    int face = 0;
    unsigned index = 0;
    float advance = 0; // in ems
    float shift = 0;   // in ems, how far the ink is moved right within the advance
};

struct TextLayout {
    struct Placed {
        Glyph glyph;
        Vec2 pen; // on the baseline, from the text's bottom-left corner
    };

    Size size;
    std::vector<Placed> glyphs;
};

// Works from the fonts' unscaled outlines, so a text measures the same on every platform and at every window size.
TextLayout layOutText(FontBook& fonts, std::string_view utf8, const TextStyle& style);

} // namespace qv
