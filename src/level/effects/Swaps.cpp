/*
 * Moves pieces between places on the board and makes hinted cells glow. slideHome and bumpWall
 * only return an action, which the caller has to run, while shuffle and blinkHint start theirs at
 * once and play a sound.
 */
#include "level/effects/Swaps.h"

#include "foundation/sound/AudioEngine.h"
#include "level/Sounds.h"
#include "level/effects/Motions.h"

namespace qv::effects {

Action slideHome(const Level& level, const Cells& cells) {
    Actions moves;
    for (const int cell : cells)
        moves.push_back(on(level.board[cell].element, moveTo(1.f / 6, level.board[cell].position)));
    return together(std::move(moves));
}

Action bumpWall(const Level& level, int from, int to) {
    // Halfway between the cells: with centres at x 40 and 120 the pieces meet at 80.
    const Vec2 wall = (level.board[from].position + level.board[to].position) / 2.f;
    const auto bump = [&](const Block& block) {
        return on(block.element,
                  sequence(moveTo(0.375f, wall, Ease::BackOut), moveTo(0.375f, block.position, Ease::BackIn)));
    };
    return together(bump(level.board[from]), bump(level.board[to]));
}

void shuffle(Level& level, const Cells& cells) {
    for (const int cell : cells) {
        const Block& block = level.board[cell];
        // A piece returns to the cell that holds it now, so the board must be rearranged before
        // this call for pieces to land in new places. Each cell given must hold a piece.
        block.element->run(sequence(moveTo(0.25f, level.board.boardCentre()), moveTo(0.25f, block.position)));
    }
    AudioEngine::playEffect(Sound::propShuffle);
}

void blinkHint(Level& level, const Cells& cells) {
    for (const int cell : cells) {
        const auto glow = level.boardLayer->addAt(sprite("game-fish-prompt.png"), level.board[cell].position, 9);
        // It starts out clear, so that the first fade-in shows; two blinks last one second.
        glow->setOpacity(0);
        glow->run(sequence(repeat(2, sequence(fadeIn(0.25f), fadeOut(0.25f))), removeSelf()));
    }
    AudioEngine::playEffect(Sound::hint);
}

} // namespace qv::effects
