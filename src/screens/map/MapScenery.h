#pragma once

#include "screens/map/Decorations.h"

namespace qv {

class Balloon;
class Parallax;

// Everything behind the level buttons: the distant background, the balloon and the road.
class MapScenery final : public Node {
public:
    explicit MapScenery(float pageHeight);

    // Brings the pictures to where the map has been scrolled.
    void follow();
    // What lies behind the top part of the cover, of this share of its height, is not drawn.
    void hideBehind(const Node& cover, float opaqueShare);

private:
    class Column;

    void drawBranch(DrawList& list, const Paint& paint) override;

    void dressBackground(Sprite& picture, int slot);

    RandomEngine randomEngine = seededRandomEngine();
    Ref<Parallax> mapLayers;
    Ref<Column> backgroundPictures;
    Ref<Column> roadPages;
    Ref<Balloon> balloon;
    const Node* cover = nullptr;
    float coverOpaqueShare = 0;
};

} // namespace qv
