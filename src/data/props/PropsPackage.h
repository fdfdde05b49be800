#pragma once

#include <vector>

#include "data/props/PropsType.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace qv {

struct PutIntoPackageInfo {
    PropsType type;
    PropsSize size;
    Vec2 from; // in world coordinates
};

// Flies the pictures of a reward to the map's bag, and diamonds to their counter. No touch gets through meanwhile.
class PropsPackage final {
public:
    static PropsPackage& getInstance();

    // Credits nothing. `done` runs when the last picture has landed, unless the scene is replaced first.
    void putIntoPackage(const std::vector<PutIntoPackageInfo>& items, Callback done = {}) const;
    // Credits the bundle and flies each entry from its origin, or from the last when they run out. There must be one.
    void give(const RewardBundle& bundle, PropsSize size, const std::vector<Vec2>& origins, Callback done = {}) const;

    // In world coordinates. The map sets them.
    Vec2 bagButtonPosition;
    Vec2 diamondIconPosition;
};

} // namespace qv
