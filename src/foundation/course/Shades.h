#pragma once

#include <vector>

#include "engine/nodes/Layer.h"

// Tutorial pages: window-sized layers that darken all but what they talk about. Places are in world coordinates.
namespace qv::Shades {

struct Spot {
    Vec2 centre;
    float size = 0; // of the thing shown; its spotlight is a little larger

    static Spot on(const Node& node);     // as large as its larger side
    static Spot across(const Node& node); // as large as it is wide
    Rect square() const { return Rect::around(centre, {size, size}); }
};

Ref<Layer> full();
Ref<Layer> withSquareHoles(const std::vector<Rect>& holes);
Ref<Layer> withSpotlights(const std::vector<Spot>& spots);

// The page takes every touch. When one ends, the page is removed and `next` runs.
void closeOnTap(Node& page, Callback next = {});
// The page takes every touch but those that begin in an opening, which run `onPass` and go on to what lies under it.
void letThrough(Node& page, std::vector<Rect> openings, Callback onPass = {});

} // namespace qv::Shades
