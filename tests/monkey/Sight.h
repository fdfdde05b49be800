#pragma once

#include <optional>
#include <vector>

#include "engine/core/Geometry.h"

namespace qv {
class GameScene;
class Node;
} // namespace qv

// What the monkey makes of the running scene.
namespace qv::monkey {

// The centres of all that listens to touches, from the front to the first thing that swallows every one.
std::vector<Vec2> placesWorthTouching();

// A button that looks as if it led towards the map and that a tap would reach, or null.
const Node* obviousExit();
// The point that the frontmost tutorial hand taps, if one shows.
std::optional<Vec2> lessonHand();

GameScene* runningLevel();
// Whether no dialog lies over the level's board. A tutorial page may.
bool isBoardInReach(const GameScene& scene);
// The world map with nothing over it.
bool isAtHome();

} // namespace qv::monkey
