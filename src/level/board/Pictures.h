#pragma once

#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Random.h"

// What each kind of piece looks like in each status, and how it moves by itself.
namespace qv {

class GameElement;
class Timeline;

struct Look {
    Ref<Node> picture;                  // null for a status that has none
    std::function<Action()> idleAction; // to be run on the picture; may be empty
    bool autoAnimate = false;           // the idle action belongs to the turn end, not to a tap
};

// The piece being pictured, with what it lends to its picture.
struct Sitter {
    GameElement& piece;
    RandomEngine& random;
    std::vector<std::string>& frameAnimationNames;

    // Loops from a random frame, so that like pieces never move in step. By default it loops over all frames.
    Ref<Timeline> looping(std::string_view file, int lastFrame = -1) const;
    // A frame animation that the piece takes out of the cache when it goes.
    Action frames(std::string_view name, int count, float delay, bool pingPong) const;
    // A still picture that gives way to a timeline when it is tapped.
    Look still(std::string_view picture, std::string tapFile, int firstFrame) const;
};

Look lookOf(const Sitter& sitter);
void showChange(const Sitter& sitter, Node& picture, int fromStatus);

// The families that lookOf and showChange hand on to.
Look fishLook(const Sitter& sitter);
void showFishChange(const Sitter& sitter, Node& picture, int fromStatus);
Look seaGrassStackLook(const Sitter& sitter);
Look volcanoLook(const Sitter& sitter);
Look conveyorLook(const Sitter& sitter);
Look conveyorEndLook(const Sitter& sitter);
Look channelLook(const Sitter& sitter);
Look doorLook(const Sitter& sitter);
Look wallLook(const Sitter& sitter);

} // namespace qv
