#pragma once

#include "level/board/LevelFile.h"
#include "levelgen/plan/Text.h"

namespace qv::levelgen {

// assets/levels: the level files, and the tileset that they share.
class LevelFolder final {
public:
    struct Tile {
        int gid;
        std::string type;
        int group;
        std::string picture; // the file's name
    };

    static constexpr std::string_view backingTile = "Backing"; // shows the cells in the editor; the game ignores it

    static Result<LevelFolder> open(const std::filesystem::path& path);

    const std::vector<Tile>& tiles() const { return tiles_; }

    // Numbers count from 1.
    Result<LevelFile> read(int number) const;
    Flaw write(int number, const LevelFile& file) const;
    Result<std::string> toTmx(const LevelFile& file) const;

private:
    std::filesystem::path pathOf(int number) const;
    const Tile* tileOf(std::string_view type, int group) const;

    std::filesystem::path path;
    std::vector<Tile> tiles_;
};

} // namespace qv::levelgen
