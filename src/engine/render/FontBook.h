#pragma once

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/render/SpriteFrame.h"
#include "engine/render/TextLayout.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace qv {

class Fonts;
struct Image;

// The system font with its fallbacks, and the atlas of the glyphs drawn so far.
class FontBook final {
public:
    static constexpr float boldness = 0.03f; // what bold adds to a glyph's width, in ems
    // The first face is a bold one; a fallback of regular weight is made as heavy, so that mixed text looks even.
    static constexpr float fallbackBoldness = 0.035f;

    struct Look {
        float size;
        float outline; // how far the glyph is swollen on every side, in points
        bool bold;
    };

    explicit FontBook(Fonts& fonts);
    FontBook(const FontBook&) = delete;
    FontBook& operator=(const FontBook&) = delete;
    ~FontBook();

    // Call it before the first label is made.
    void useFamily(std::string_view name) { family = name; }

    // From the first face that has the character.
    Glyph glyph(char32_t character);
    // Its opaque part is measured from the pen. The reference is good until the next call.
    const SpriteFrame& image(Glyph glyph, Look look, float pixelsPerPoint);

private:
    FT_FaceRec_* face(int rank);
    Glyph findGlyph(char32_t character);
    Glyph tabular(Glyph figure);
    SpriteFrame rasterise(Glyph glyph, Look look);
    SpriteFrame shelve(Image image, Vec2 corner);

    Fonts& fonts;
    std::string family;
    FT_LibraryRec_* library = nullptr;
    std::vector<FT_FaceRec_*> faces;
    std::vector<float> figureWidths; // of each face, in ems; 0 where its own figures are already of one width
    std::unordered_map<char32_t, Glyph> glyphs;

    float density = 0;
    std::map<std::tuple<int, unsigned, float, float, bool>, SpriteFrame> images;
    Ref<Texture> page;
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
};

} // namespace qv
