/*
 * Finds the glyph for a character among a family's faces and draws glyphs into atlas pages as they
 * are needed, using FreeType. glyph works in ems and knows no size, so text can be measured
 * without drawing; image turns its result into pixels for one look and density. Glyphs stay cached
 * for good, images until the density changes. The family must be set before the first lookup,
 * because opened faces and cached glyphs are not looked up again.
 */
#include "engine/render/FontBook.h"

#include <algorithm>
#include <cmath>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include "engine/core/Platform.h"
#include "engine/render/Texture.h"

namespace qv {
namespace {

constexpr int pageSide = 512;
constexpr int margin = 1; // clear pixels around each glyph, so that filtering picks up no neighbour

// FreeType's 26.6 format counts in 64ths: 1.5 pixels become 96.
FT_F26Dot6 fixed(float pixels) {
    return std::lround(pixels * 64);
}

void swell(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, fixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Takes the outer border only, and replaces the glyph passed in, destroying the old one.
    // Without a stroker the glyph simply stays as it was.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

// In font units.
struct Ink {
    FT_Pos left = 0;
    FT_Pos width = 0;
    FT_Pos advance = 0;
};

Ink inkOf(FT_Face face, FT_UInt index) {
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0) return {};
    FT_BBox box{};
    FT_Outline_Get_CBox(&face->glyph->outline, &box);
    return {box.xMin, box.xMax - box.xMin, face->glyph->metrics.horiAdvance};
}

// A face whose figures differ in width would make a counting clock jiggle and pull a 4 away from its neighbours.
// It gets tabular figures instead: one width, its widest figure's ink with the zero's side bearings, so that every
// figure keeps at least the room that the zero has.
float figureWidth(FT_Face face) {
    // 0 tells tabular to leave the figures alone; it also stands for a face that could not be
    // opened.
    if (!face) return 0;
    std::vector<Ink> figures;
    for (char32_t figure = '0'; figure <= '9'; ++figure)
        figures.push_back(inkOf(face, FT_Get_Char_Index(face, figure)));
    const auto [narrowest, widest] = std::ranges::minmax(figures, {}, &Ink::advance);
    if (narrowest.advance == widest.advance) return 0;
    const FT_Pos widestInk = std::ranges::max(figures, {}, &Ink::width).width;
    // With 1000 units to the em, a widest ink of 600 and a zero of advance 580 and ink 480, the
    // width is 600 + 580 - 480 = 700 units, or 0.7 em.
    return static_cast<float>(widestInk + figures[0].advance - figures[0].width) / face->units_per_EM;
}

// White, with the coverage as its alpha.
Image toImage(const FT_Bitmap& bitmap) {
    Image image{static_cast<int>(bitmap.width) + 2 * margin, static_cast<int>(bitmap.rows) + 2 * margin};
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    for (unsigned y = 0; y < bitmap.rows; ++y) {
        for (unsigned x = 0; x < bitmap.width; ++x) {
            // All four channels get the coverage, which makes the white premultiplied, as the
            // blending expects. Rows are stepped by the pitch, since it may be larger than the
            // width.
            std::fill_n(&image.pixels[((y + margin) * image.width + x + margin) * 4], 4,
                        bitmap.buffer[y * bitmap.pitch + x]);
        }
    }
    return image;
}

} // namespace

FontBook::FontBook(Fonts& fonts) : fonts(fonts) {
    FT_Init_FreeType(&library);
}

FontBook::~FontBook() {
    // This closes the faces opened from the library too.
    FT_Done_FreeType(library);
}

// Fallbacks are large, so each is opened only when a character needs it.
FT_Face FontBook::face(int rank) {
    // Faces open strictly in order, so a rank may be at most one past the last opened. A null face
    // is stored as well, which marks the end of the fallbacks and saves trying again.
    if (rank == std::ssize(faces)) {
        const auto bytes = fonts.face(family, rank);
        FT_Face opened = nullptr;
        // FreeType reads from these bytes without copying them, so they have to outlive the face.
        FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()), std::ssize(bytes), 0, &opened);
        faces.push_back(opened);
        figureWidths.push_back(figureWidth(opened));
    }
    return faces[rank];
}

Glyph FontBook::glyph(char32_t character) {
    const auto [entry, isNew] = glyphs.try_emplace(character);
    if (isNew) entry->second = findGlyph(character);
    return entry->second;
}

Glyph FontBook::findGlyph(char32_t character) {
    for (int rank = 0; FT_Face candidate = face(rank); ++rank) {
        const FT_UInt index = FT_Get_Char_Index(candidate, character);
        FT_Fixed advance = 0;
        // Index 0 is a face's mark for a missing character, so the search goes on to the next
        // fallback.
        if (index == 0 || FT_Get_Advance(candidate, index, FT_LOAD_NO_SCALE, &advance) != 0) continue;
        const Glyph found{rank, index, static_cast<float>(advance) / candidate->units_per_EM};
        return character >= '0' && character <= '9' ? tabular(found) : found;
    }
    return {0, 0, 0.6f}; // the font's own mark for a missing character
}

// The figure's ink, centred in the face's figure width.
Glyph FontBook::tabular(Glyph figure) {
    const float width = figureWidths[figure.face];
    if (width == 0) return figure;
    FT_Face source = face(figure.face);
    const Ink ink = inkOf(source, figure.index);
    const auto ems = [&](FT_Pos units) { return static_cast<float>(units) / source->units_per_EM; };
    // For a width of 0.7, ink of 0.5 and a left bearing of 0.05 the shift is 0.1 - 0.05 = 0.05 em.
    return {figure.face, figure.index, width, (width - ems(ink.width)) / 2 - ems(ink.left)};
}

const SpriteFrame& FontBook::image(Glyph glyph, Look look, float pixelsPerPoint) {
    // Glyphs drawn for another density have the wrong number of pixels, so all are dropped and a
    // new page is begun.
    if (pixelsPerPoint != density) {
        density = pixelsPerPoint;
        images.clear();
        page = nullptr;
    }
    // Advance and shift are not in the key, as they move a glyph but do not alter its pixels. A
    // glyph that fails is cached too, as an empty frame.
    const auto [entry, isNew] = images.try_emplace({glyph.face, glyph.index, look.size, look.outline, look.bold});
    if (isNew) entry->second = rasterise(glyph, look);
    return entry->second;
}

SpriteFrame FontBook::rasterise(Glyph glyph, Look look) {
    FT_Face source = face(glyph.face);
    FT_Glyph shape = nullptr;
    // At 72 dots per inch a point is a pixel, so size 20 at density 2 asks for 40 pixels.
    if (!source || FT_Set_Char_Size(source, 0, fixed(look.size * density), 72, 72) != 0 ||
        FT_Load_Glyph(source, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    const float weight = (look.bold ? boldness : 0) + (glyph.face > 0 ? fallbackBoldness : 0);
    // The outline in the face's slot has to be thickened before FT_Get_Glyph copies it. Bold text
    // from a fallback gets both weights, 0.065 em, which is 2.6 pixels at 40.
    if (weight > 0) FT_Outline_Embolden(&source->glyph->outline, fixed(weight * look.size * density));
    if (FT_Get_Glyph(source->glyph, &shape) != 0) return {};
    if (look.outline > 0) swell(library, shape, look.outline * density);

    SpriteFrame frame;
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(shape);
        // top is measured up from the baseline: a top of 30 with 38 rows puts the bottom at -8,
        // and the margin makes it -9.
        const int bottom = drawn.top - static_cast<int>(drawn.bitmap.rows);
        frame = shelve(toImage(drawn.bitmap), {drawn.left - margin, bottom - margin});
    }
    FT_Done_Glyph(shape);
    return frame;
}

// Glyphs stand in rows. A full page lives on in the frames that lie on it.
SpriteFrame FontBook::shelve(Image image, Vec2 corner) {
    if (image.width > pageSide || image.height > pageSide) return {};
    // At 500 a glyph 20 wide would reach 520, beyond 512, so a new row starts above the tallest
    // glyph of the last one. The page's height is checked afterwards, with the new row's position.
    if (shelfX + image.width > pageSide) {
        shelfX = 0;
        shelfY += std::exchange(shelfHeight, 0);
    }
    if (!page || shelfY + image.height > pageSide) {
        page = make<Texture>(ImageSize{pageSide, pageSide});
        shelfX = shelfY = shelfHeight = 0;
    }

    const Vec2 pixels(image.width, image.height);
    const Vec2 points = pixels / density;
    const Vec2 uv = Vec2(shelfX, shelfY) / float{pageSide};
    shelfHeight = std::max(shelfHeight, image.height);
    const int x = std::exchange(shelfX, shelfX + image.width);
    page->patch({x, shelfY, std::move(image)});
    return {page,
            {points.x, points.y},
            {corner.x / density, corner.y / density, points.x, points.y},
            {uv.x, uv.y, pixels.x / pageSide, pixels.y / pageSide}};
}

} // namespace qv
