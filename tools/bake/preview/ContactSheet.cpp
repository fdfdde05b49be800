/*
 * Draws chosen pictures and stills of timelines onto one labelled page and saves it as PNG.
 * Curator collects the exhibits and the failures met on the way, arrange() gives each exhibit its
 * position, and paint() puts it on the page. A source that fails is left out and reported, while
 * the others are still drawn.
 */
#include "bake/preview/ContactSheet.h"

#include <utility>

#include <fmt/core.h>
#include <fnmatch.h>

#include "bake/data/Timelines.h"
#include "bake/kitchen/Parallel.h"
#include "bake/preview/TimelineStrip.h"

namespace qv::bake {
namespace {

constexpr int pageWidth = 1600;
constexpr int tallestPage = 32767; // cairo's limit
constexpr int gap = 8;
constexpr int labelHeight = 16;
// An estimate used to reserve room for labels, as the text is not measured.
constexpr int letterWidth = 6;

struct Exhibit {
    std::string label;
    Canvas canvas;
    bool startsRow = false;
    int x = 0;
    int y = 0;
};

class Curator final {
public:
    Curator(const fs::path& assets, const ContactSheetOptions& options)
        : assets(assets.lexically_normal()), options(options), gallery(assets / "art", failures) {}

    void addPictures() {
        std::vector<const Picture*> chosen;
        for (const auto& [name, picture] : gallery.pictures()) {
            // Without globs all pictures are shown.
            if (options.globs.empty() || matches(name, picture.drawing->source)) chosen.push_back(&picture);
        }
        const auto canvases =
            inParallel(chosen, [&](const Picture* picture) { return rasterise(*picture, options.scale); });
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            // Failures are noted here, after the parallel part, so only one thread touches the
            // list.
            if (succeeded(canvases[i])) exhibits.push_back({fs::path(chosen[i]->name).stem(), *canvases[i]});
        }
    }

    void addTimelines() {
        for (const auto& source : readSources(assets / "timelines", ".json", failures)) {
            const auto timelines = expandTimelines(source, gallery);
            if (!succeeded(timelines)) continue;
            for (const auto& [name, timeline] : *timelines) {
                // Unlike pictures, timelines need a matching glob: with none given, matches() is
                // false and no strip is drawn.
                if (matches(name + ".csb", source)) addStrip(name, timeline.data);
            }
        }
    }

    // Must stay declared before `gallery`, whose constructor already adds to it.
    Failures failures;
    std::vector<Exhibit> exhibits;

private:
    // Notes the failure, if there is one, so that callers need only skip the item.
    template <class T>
    bool succeeded(const Result<T>& result) {
        if (!result) failures.push_back(result.failure());
        return static_cast<bool>(result);
    }

    bool matches(const std::string& name, const Source& source) const {
        const std::string spellings[] = {name, name.substr(0, name.find('.')), source.path.lexically_relative(assets)};
        return std::ranges::any_of(options.globs, [&](const std::string& glob) {
            return std::ranges::any_of(spellings,
                                       [&](auto& text) { return fnmatch(glob.c_str(), text.c_str(), 0) == 0; });
        });
    }

    void addStrip(const std::string& name, const TimelineData& timeline) {
        const auto stills = drawStills(timeline, gallery, options.scale, options.stills);
        if (!succeeded(stills)) return;
        for (const auto& [frame, canvas] : *stills) {
            // Frame 0 carries the timeline's name and begins a new row, and later stills show just
            // their frame number.
            exhibits.push_back({frame == 0 ? name : std::to_string(frame), canvas, frame == 0});
        }
    }

    const fs::path assets;
    const ContactSheetOptions& options;
    const Gallery gallery;
};

// In rows, like words on a page.
ImageSize arrange(std::vector<Exhibit>& exhibits) {
    ImageSize page;
    int x = gap;
    int y = gap;
    for (auto& exhibit : exhibits) {
        const int width = std::max(exhibit.canvas.width(), static_cast<int>(exhibit.label.size()) * letterWidth) + gap;
        // An exhibit wider than the page stays in a row that is still empty, since a new one would
        // not help. After one 900 pixels wide, x is 916, and another of 800 would reach 1724,
        // beyond 1600, so it wraps.
        if (x > gap && (exhibit.startsRow || x + width > pageWidth)) {
            x = gap;
            // The page ends below the tallest exhibit so far, label and gap included, which is
            // where the next row may begin.
            y = page.height;
        }
        exhibit.x = std::exchange(x, x + width);
        exhibit.y = y;
        page = {std::max(page.width, x), std::max(page.height, y + exhibit.canvas.height() + labelHeight + gap)};
    }
    return page;
}

void paint(const Exhibit& exhibit, cairo_t* pen) {
    const auto& [label, canvas, startsRow, x, y] = exhibit;
    cairo_set_source_surface(pen, canvas.surface(), x, y);
    cairo_paint(pen);
    cairo_set_source_rgba(pen, 0, 0, 0, 0.15);
    // Cairo centres a line on its path, so the half pixel makes the frame cover whole pixels
    // instead of blurring over two.
    cairo_rectangle(pen, x - 0.5, y - 0.5, canvas.width() + 1, canvas.height() + 1);
    cairo_stroke(pen);
    cairo_set_source_rgb(pen, 1, 1, 1);
    // Text is placed by its baseline, and the 4 pixels below leave room for descending letters.
    cairo_move_to(pen, x, y + canvas.height() + labelHeight - 4);
    cairo_show_text(pen, label.c_str());
}

} // namespace

Failures writeContactSheet(const fs::path& assets, const fs::path& file, const ContactSheetOptions& options) {
    Curator curator(assets, options);
    curator.addPictures();
    curator.addTimelines();
    auto failures = curator.failures;

    const auto size = arrange(curator.exhibits);
    // Tested before the page is created, because cairo cannot make a surface taller than its limit
    // and an empty page has no size.
    if (curator.exhibits.empty() || size.height > tallestPage) {
        failures.push_back(
            {fmt::format("{}: {} matches", file.string(), curator.exhibits.empty() ? "nothing" : "too much")});
        return failures;
    }
    const Canvas page(size.width, size.height);
    paintWater(page);
    cairo_set_line_width(page.pen(), 1);
    cairo_select_font_face(page.pen(), "WenQuanYi Micro Hei", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(page.pen(), 11);
    for (const auto& exhibit : curator.exhibits) paint(exhibit, page.pen());
    // Reached even when some exhibits failed, so the sheet shows what could be drawn and the
    // failures are still returned.
    if (auto failure = replaceFile(file, encodePng(page.toImage()))) failures.push_back(*failure);
    return failures;
}

} // namespace qv::bake
