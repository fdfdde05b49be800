/*
 * Keeps at most one selected cell and turns taps and swipes into calls to the scene. A touch that
 * begins on a usable cell selects it or completes a swap with the cell selected before; the same
 * touch may then go on as a swipe from the selection. Starting a swap makes the scene busy and
 * drops the selection, so the rest of that drag does nothing.
 */
#include "level/BoardInput.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "level/GameScene.h"

namespace qv {
namespace {

constexpr float nudgeSeconds = 5;

GEOrientation directionOf(Vec2 swipe) {
    using enum GEOrientation;
    // The longer axis decides and a tie counts as vertical: (-40, 10) is Left, (30, 30) is Up.
    if (std::abs(swipe.x) > std::abs(swipe.y)) return swipe.x > 0 ? Right : Left;
    return swipe.y > 0 ? Up : Down;
}

} // namespace

// Runs while the scene is still being constructed, so it may use only members that the scene
// declares before its input, such as the level.
BoardInput::BoardInput(GameScene& scene) : scene(scene), board(scene.level.board) {
    scene.level.boardLayer->onTouch({.began = [this](const Touch& touch) { return touchBegan(touch); },
                                     .moved = [this](const Touch& touch) { touchMoved(touch); },
                                     .ended = [this](const Touch&) { touchEnded(); }});
}

// Asked afresh each time, because arming or putting down the force prop changes which cells can be
// used.
bool BoardInput::isEnabled(int cell) const {
    return board.isBlockIndexEnable(cell, scene.propsBar->propArmed() == PropsType::Force);
}

bool BoardInput::touchBegan(const Touch& touch) {
    const int cell = board.getBlockIndex(scene.level.boardLayer->toLocal(touch.location));
    // The test for noCell must come before the cell is used as an index further down.
    if (scene.isBusy() || cell == noCell) return false;

    const auto prop = scene.propsBar->propArmed();
    if (prop && prop != PropsType::Force) {
        // A prop that is refused falls through, so the piece still reacts and nothing gets
        // selected.
        if (scene.useProp(*prop, cell)) return true;
    } else if (isEnabled(cell)) {
        tap(cell);
        return true;
    }

    // What cannot be used at least reacts, unless it is a fish that is held fast.
    const Piece& piece = board[cell].element;
    if (piece && (!piece->isFish() || isEnabled(cell))) piece->starAnimation(false);
    return false;
}

void BoardInput::tap(int cell) {
    // The old selection is remembered before it is dropped. With cell 12 selected, a tap on a
    // neighbour swaps, a tap on 12 itself only deselects, and a tap elsewhere moves the selection
    // there.
    const int before = selected;
    dropSelection();
    if (before != noCell && contains(board.sides(before), cell)) {
        scene.swapBlock(before, cell);
    } else if (before != cell) {
        select(cell);
    }
}

void BoardInput::touchMoved(const Touch& touch) {
    const Vec2 swipe = touch.location - touch.start;
    // The longer component alone is measured, so a diagonal drag starts no sooner than a straight
    // one.
    if (scene.isBusy() || selected == noCell || std::max(std::abs(swipe.x), std::abs(swipe.y)) <= swipeDistance) return;
    const int to = board.neighbour(selected, directionOf(swipe));
    if (isEnabled(to) && scene.tutorial.allowsSwipeTo(to)) scene.swapBlock(selected, to);
}

void BoardInput::touchEnded() const {
    // A selection that outlives the touch means that no swap began, and the piece answers the tap.
    if (selected != noCell) board[selected].element->starAnimation(false);
}

void BoardInput::select(int cell) {
    GameElement& piece = *board[cell].element;
    selected = cell;
    selectedMark = piece.addCentred(sprite("game-selected.png"), 9);
    selectedMark->setName("SelectedMark");
    selectedMark->run(forever(sequence(fadeTo(0.5f, 51), fadeIn(0.5f))));
    // The timer belongs to the mark, so removing the mark ends the nudges too.
    selectedMark->every("AutoAnimation", nudgeSeconds, [&piece] { piece.starAnimation(false); });
}

void BoardInput::dropSelection() {
    selected = noCell;
    if (selectedMark) std::exchange(selectedMark, nullptr)->remove();
}

} // namespace qv
