/*
 * Draws a timeline as a series of stills. drawStills has a Stage rasterise the pictures that the
 * parts name, asks it for a pose at evenly spaced frames, and then paints the poses over water. A
 * pose is a flat list of stamps in painting order. Posing is finished before painting starts,
 * because the stills share bounds that are known only once the last pose has been measured.
 */
#include "bake/preview/TimelineStrip.h"

#include <numbers>

#include <glm/common.hpp>

namespace qv::bake {
namespace {

using Part = TimelineData::Part;

constexpr float farthest = 1024; // points from the origin; what flies further is cut off

// A picture as one frame shows it.
struct Stamp {
    const Part* part;
    const Canvas* picture;
    cairo_matrix_t matrix; // from the picture's pixels to the still's, around the timeline's origin
    float opacity;
};

template <class T>
T sampleOr(const TimelineData::Track<T>& track, float frame, T fallback) {
    return track.empty() ? fallback : sample(track, frame);
}

// load must succeed before pose is called, since pose looks its pictures up without a fallback.
// Stamps point into the map, whose entries stay in place as it grows, so the stage has to outlive
// them.
class Stage final {
public:
    Stage(const Gallery& gallery, double scale) : gallery(gallery), scale(scale) {}

    std::optional<Failure> load(const std::vector<Part>& parts) {
        for (const auto& part : parts) {
            for (const auto& key : part.picture) {
                if (pictures.contains(key.value)) continue;
                const auto canvas = rasterise(gallery.pictures().at(key.value), scale);
                if (!canvas) return canvas.failure();
                pictures.emplace(key.value, *canvas);
            }
            if (auto failure = load(part.parts)) return failure;
        }
        return std::nullopt;
    }

    std::vector<Stamp> pose(const TimelineData& timeline, float frame) const {
        std::vector<Stamp> stamps;
        cairo_matrix_t identity;
        cairo_matrix_init_identity(&identity);
        pose(Part{}, timeline.parts, frame, identity, 1, stamps);
        return stamps;
    }

private:
    // Cairo's y points down, which also makes its angles clockwise.
    void pose(const Part& part, const std::vector<Part>& children, float frame, cairo_matrix_t matrix, float opacity,
              std::vector<Stamp>& stamps) const {
        const auto position = sampleOr(part.position, frame, Vec2(0));
        const auto size = sampleOr(part.scale, frame, Vec2(1));
        opacity *= std::clamp(sampleOr(part.opacity, frame, 255.f) / 255, 0.f, 1.f);
        // Children inherit both values, so the whole branch is left out. A size near zero would
        // also give a matrix that cannot be inverted, which Cairo treats as an error.
        if (opacity == 0 || std::abs(size.x * size.y) < 1e-6f) return;
        // The picture's points are sized first, then turned, then moved. Only the position is
        // multiplied by the scale, because the pictures were already rasterised at it.
        cairo_matrix_translate(&matrix, position.x * scale, -position.y * scale);
        cairo_matrix_rotate(&matrix, sampleOr(part.rotation, frame, 0.f) * std::numbers::pi / 180);
        cairo_matrix_scale(&matrix, size.x, size.y);

        // Children of equal depth keep the order of the list. With depths -1, 0 and 2, the first
        // lies behind the part's own picture and the others over it.
        std::multimap<int, const Part*> byDepth;
        for (const auto& child : children) byDepth.emplace(child.z, &child);
        const auto poseChildren = [&](auto first, auto last) {
            for (; first != last; ++first) pose(*first->second, first->second->parts, frame, matrix, opacity, stamps);
        };
        poseChildren(byDepth.begin(), byDepth.lower_bound(0));
        if (!part.picture.empty()) {
            const auto& picture = pictures.at(sample(part.picture, frame));
            auto& stamp = stamps.emplace_back(Stamp{&part, &picture, matrix, opacity});
            // The anchor's y counts up from the bottom edge. With 100 by 40 pixels and an anchor
            // of (0.5, 0), the shift is (-50, -40), which puts the middle of the bottom edge on
            // the part's origin.
            cairo_matrix_translate(&stamp.matrix, -part.anchor.x * picture.width(),
                                   (part.anchor.y - 1) * picture.height());
        }
        poseChildren(byDepth.lower_bound(0), byDepth.end());
    }

    const Gallery& gallery;
    double scale;
    std::map<std::string, Canvas> pictures;
};

void extend(Vec2& low, Vec2& high, const Stamp& stamp) {
    for (const auto& corner : {Anchor::bottomLeft, Anchor::bottomRight, Anchor::topLeft, Vec2(1)}) {
        double x = corner.x * stamp.picture->width();
        double y = corner.y * stamp.picture->height();
        cairo_matrix_transform_point(&stamp.matrix, &x, &y);
        low = glm::min(low, Vec2(x, y));
        high = glm::max(high, Vec2(x, y));
    }
}

Canvas tinted(const Canvas& picture, Color color) {
    if (color == Color{}) return picture;
    Canvas copy(picture.width(), picture.height());
    const auto image = picture.toImage();
    auto* words = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(copy.surface()));
    // Rows of 32-bit pixels have no padding, so one pointer runs through them all. A channel is
    // scaled before it is shifted into place: 200 under a tint of 128 becomes 100.
    for (auto rgba = image.pixels.begin(); rgba != image.pixels.end(); rgba += 4) {
        *words++ = unsigned{rgba[3]} << 24 | rgba[0] * color.r / 255 << 16 | rgba[1] * color.g / 255 << 8 |
                   rgba[2] * color.b / 255;
    }
    cairo_surface_mark_dirty(copy.surface());
    return copy;
}

void paint(const Stamp& stamp, cairo_t* pen) {
    cairo_save(pen);
    // Multiplies onto the pen's matrix instead of replacing it, which keeps the shift that
    // drawStills has given it.
    cairo_transform(pen, &stamp.matrix);
    cairo_set_operator(pen, stamp.part->blend == Blend::Additive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
    cairo_set_source_surface(pen, tinted(*stamp.picture, stamp.part->color).surface(), 0, 0);
    cairo_paint_with_alpha(pen, stamp.opacity);
    cairo_restore(pen);
}

} // namespace

Result<std::vector<Still>> drawStills(const TimelineData& timeline, const Gallery& gallery, double scale, int count) {
    Stage stage(gallery, scale);
    if (auto failure = stage.load(timeline.parts)) return *failure;

    // Keyed by frame, so repeats fall together: 8 stills of a timeline whose last frame is 3 come
    // out as 4.
    std::map<int, std::vector<Stamp>> poses;
    Vec2 low(-1), high(1);
    for (int i = 0; i < count; ++i) {
        // Last frame 60 and a count of 8 give 0, 8, 17, 25, 34, 42, 51 and 60. A count of 1 gives
        // frame 0.
        const int frame = timeline.lastFrame * i / std::max(count - 1, 1);
        poses[frame] = stage.pose(timeline, static_cast<float>(frame));
        for (const auto& stamp : poses[frame]) extend(low, high, stamp);
    }
    const float limit = farthest * static_cast<float>(scale);
    low = glm::floor(glm::max(low, -limit));
    high = glm::ceil(glm::min(high, limit));

    std::vector<Still> stills;
    for (const auto& [frame, stamps] : poses) {
        const Canvas canvas(int(high.x - low.x), int(high.y - low.y));
        paintWater(canvas);
        cairo_translate(canvas.pen(), -low.x, -low.y);
        for (const auto& stamp : stamps) paint(stamp, canvas.pen());
        stills.push_back({frame, canvas});
    }
    return stills;
}

void paintWater(const Canvas& canvas) {
    cairo_set_source_rgb(canvas.pen(), 0, 0.55, 0.66);
    cairo_paint(canvas.pen());
}

} // namespace qv::bake
