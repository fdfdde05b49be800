#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "data/props/PropsType.h"
#include "engine/core/Result.h"
#include "level/board/ElementType.h"

namespace qv {

struct TileMap;

struct LevelProperties {
    std::map<ElementType, int> targets;
    std::map<ElementType, double> weights; // of what spawns, in per cent; those of 0 or less share the rest
    int steps = 0;
    std::array<int, 3> starScores{};
    std::optional<PropsType> recommended;
};

// One object of a level file.
struct Placement {
    ElementType type;
    int status = 0;
    int group = 0; // of a channel
    int column = 0;
    int row = 0; // -1 for a pearl collector; a volcano's is its bottom-left cell

    bool isMain() const {
        return isMainElement(type) || (type == ElementType::IceBlock && status >= IceStatus::ThinnestBlock);
    }
};

// A level as it is written down, checked so far that a board can be built from it.
struct LevelFile {
    LevelProperties properties;
    int columns = 0;
    int rows = 0;
    std::vector<Placement> placements; // in the file's order
    std::vector<int> blackPearlCreatorColumns;
};

namespace GameUtils {
Result<LevelProperties> analyzeTMXProperties(const TileMap& map);
} // namespace GameUtils

Result<LevelFile> parseLevel(std::string_view tmx);
std::string levelFileName(int level); // levels count from 0 in the code, and from 1 in file names
Result<LevelFile> readLevel(int level);

} // namespace qv
