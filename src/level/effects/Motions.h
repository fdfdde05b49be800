#pragma once

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"

// The small movements that pieces and effects are made of.
namespace qv {

inline constexpr float frameSeconds = 1.f / 24; // the drawn animations run at 24 pictures a second

Action pulse(float scale, float secondsEachWay);
Action wobbleTwice(float degrees);
Action spin(float secondsATurn); // for ever

// The pictures "name_1.png" to "name_<count>.png".
Action playFrames(std::string_view name, int count, float secondsEach = frameSeconds);
Action playFramesBackwards(std::string_view name, int count, float secondsEach = frameSeconds);

// Puts an empty sprite on a layer. The result has it do `show` and then go.
Action flash(Node& layer, Vec2 position, Action show, float scale = 1);

// Things that fly across the screen cover 24 cells a second.
float flightSeconds(Vec2 from, Vec2 to);
// The rotation that points a picture's x axis from one place at another.
float aim(Vec2 from, Vec2 to);

// A volcano's plate is drawn for the top-left corner.
void mirrorForCorner(Sprite& plate, int corner);

} // namespace qv
