/*
 * Plays the growth of sea grass from a stack to its tufts, and its shrinking back. shootGrass and
 * retractGrass each build a list of tendril actions, one or more steps for each tuft, and hand it
 * to act, which flexes and flashes the stack and then runs the whole list together on the element
 * layer. The cells of the board are only read here; what changes is the tufts' own visibility and
 * their place in the scene.
 */
#include "level/effects/SeaGrass.h"

#include <glm/geometric.hpp>

#include "foundation/sound/AudioEngine.h"
#include "level/Sounds.h"
#include "level/effects/Motions.h"

namespace qv::effects {
namespace {

constexpr float coilSeconds = 1.f / 48;

// A tendril travels between a tuft and the cell in front of the stack. Its picture points left.
Action tendril(Level& level, int stack, const Piece& tuft, bool outward) {
    // All positions are read while the action is built. The stack must still stand on its cell
    // then and have a neighbour on the side it faces.
    const Vec2 root = level.board[stack].position;
    const Vec2 front = level.board[level.board.neighbour(stack, level.board[stack].element->orientation())].position;
    // The speed is the same for every tuft, one and a half frames a cell: a tuft three cells away
    // is reached in 4.5 frames.
    const float seconds = glm::distance(root, tuft->position()) / cellSize * 1.5f * frameSeconds;
    return flash(*level.effectLayer, outward ? front : tuft->position(),
                 sequence(rotateTo(0, aim(front, root)), showPicture("game-fish-wrack4_1.png"),
                          moveTo(seconds, outward ? tuft->position() : front)));
}

// The stack flexes and flashes, and then its tendrils work all at once.
void act(Level& level, int cell, float flex, Action glare, Actions tendrils) {
    // Held by value, so that the later step reaches this very piece, whatever the cell holds by
    // then.
    const Piece stack = level.board[cell].element;
    level.elementLayer->run(sequence(
        on(stack, pulse(flex, 1.f / 6)), [stack] { stack->starAnimation(true); },
        flash(*level.effectLayer, level.board[cell].position,
              sequence(showPicture("game-fish-wrack3.png"), std::move(glare))),
        together(std::move(tendrils))));
}

} // namespace

void shootGrass(Level& level, int stack, const std::vector<Piece>& tufts) {
    Node& layer = *level.effectLayer;
    Actions tendrils{flash(layer, level.board[stack].position, playFrames("game-fish-wrack3", 5))};
    for (const Piece& tuft : tufts) {
        // The tuft already stands on its cell, so it stays hidden until its tendril has arrived
        // and coiled up.
        tuft->setVisible(false);
        const Action coil =
            sequence(playFrames("game-fish-wrack4", 3, coilSeconds), playFrames("game-fish-wrack5", 8, coilSeconds));
        tendrils.push_back(sequence(delay(1.f / 12), tendril(level, stack, tuft, true),
                                    flash(layer, tuft->position(), coil), on(tuft, show())));
    }
    act(level, stack, 0.75f, together(scaleTo(1.f / 6, 3), fadeOut(1.f / 6)), std::move(tendrils));
    AudioEngine::playEffectOneByOne(Sound::seaGrassOn);
}

void retractGrass(Level& level, int stack, const std::vector<Piece>& tufts) {
    Actions tendrils;
    for (const Piece& tuft : tufts) {
        const Action uncoil = sequence(playFramesBackwards("game-fish-wrack5", 8, coilSeconds),
                                       playFramesBackwards("game-fish-wrack4", 3, coilSeconds));
        // The tuft goes shortly after the uncoiling starts, and the tendril sets off once that has
        // ended. It can, because the tuft's position was copied beforehand.
        tendrils.push_back(sequence(together(on(tuft, sequence(delay(0.125f), removeSelf())),
                                             flash(*level.effectLayer, tuft->position(), uncoil)),
                                    tendril(level, stack, tuft, false)));
    }
    // The two steps of no length set the flash large and clear, so that it closes in on the stack,
    // the reverse of the glare in shootGrass.
    act(level, stack, 1.25f, sequence(scaleTo(0, 3), fadeOut(0), together(scaleTo(1.f / 6, 1), fadeIn(1.f / 6))),
        std::move(tendrils));
    AudioEngine::playEffectOneByOne(Sound::seaGrassOff);
}

} // namespace qv::effects
