/*
 * Builds a node for each tile, shows it on a headless device and saves a snapshot of it as a PNG.
 * Assets are loaded before the first piece is made, and each scene runs for a moment before its
 * picture is taken. One Snapshots object serves the whole loop, so that tiles share the texture
 * canvases.
 */
#include "levelgen/pictures/Tiles.h"

#include "engine/core/Assets.h"
#include "foundation/ui/Labels.h"
#include "level/board/LevelNames.h"
#include "levelgen/pictures/Snapshot.h"
#include "playtest/play/Session.h"

namespace qv::levelgen {
namespace {

using enum ElementType;

constexpr float poseSeconds = 0.4f; // a portal shows nothing until its ripples have started

// The badge sits at the lower right, since y counts upwards.
void addBadge(Node& tile, Ref<Node> badge) {
    tile.addAtFraction(std::move(badge), {0.75f, 0.25f})->setScale(0.55f);
}

// A volcano covers two by two cells, so its picture is twice as wide and high. The places run top
// left, top right, bottom left, bottom right, and the corner statuses must follow TopLeft in that
// same order.
void addVolcano(Node& tile) {
    tile.setSize({2 * cellSize, 2 * cellSize});
    tile.addCentred(make<GameElement>(FireStack, VolcanoStatus::Body), 1);
    int corner = VolcanoStatus::TopLeft;
    for (const Vec2& place : {Vec2(0.25f, 0.75f), Vec2(0.75f, 0.75f), Vec2(0.25f, 0.25f), Vec2(0.75f, 0.25f)}) {
        tile.addAtFraction(make<GameElement>(FireStack, corner++), place, 2);
    }
}

// Moods are badges on the fish's tile.
void addPiece(Node& tile, const PieceName& piece) {
    switch (piece.type) {
    case FireStack: return addVolcano(tile);
    case SadFish: return addBadge(tile, make<GameElement>(FishBlue, FishStatus::Sad));
    case ColorfulFish: return addBadge(tile, make<GameElement>(FishYellow, FishStatus::Colourful));
    default: break;
    }
    if (piece.type == Random) {
        tile.addCentred(label("?", 60, Palette::white));
    } else {
        tile.addCentred(make<GameElement>(piece.type, piece.status));
    }
}

// The parts are independent of each other: one tile can carry a piece, a badge and a group number.
Ref<Node> tileNode(const LevelFolder::Tile& tile) {
    const auto node = make<Node>(Size{cellSize, cellSize});
    if (const PieceName* piece = named(pieceNames(), tile.type)) addPiece(*node, *piece);
    if (tile.type == LevelFolder::backingTile) node->addCentred(sprite("play-grid.png"));
    if (tile.type == pearlCreatorName) addBadge(*node, make<GameElement>(BlackPearl));
    if (tile.group > 0) node->addAtFraction(label(std::to_string(tile.group), 24, Palette::white), {0.13f, 0.8f});
    return node;
}

} // namespace

Flaw drawTiles(const LevelFolder& levels, const std::filesystem::path& output) {
    HeadlessDevice device;
    playtest::loadCommonAssets(device.engine());
    device.engine().assets().addSheet("texturegame.plist");
    Snapshots snapshots;
    for (const auto& tile : levels.tiles()) {
        const auto scene = make<Scene>();
        const auto node = scene->add(tileNode(tile));
        device.engine().replaceScene(scene);
        device.wait(poseSeconds);
        if (auto flaw = bake::replaceFile(output / tile.picture, encodePng(snapshots.take(*node)))) return flaw;
    }
    // A bad asset does not stop the loop. The first one is reported after all pictures are
    // written, whereas a failed write returns at once.
    if (!device.log.badAssets.empty()) return Failure{device.log.badAssets.front()};
    return std::nullopt;
}

} // namespace qv::levelgen
