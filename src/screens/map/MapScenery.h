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

private:
    class Column;

    void dressBackground(Sprite& picture, int slot);

    RandomEngine randomEngine = seededRandomEngine();
    Ref<Parallax> mapLayers;
    Ref<Column> backgroundPictures;
    Ref<Column> roadPages;
    Ref<Balloon> balloon;
};

} // namespace qv
