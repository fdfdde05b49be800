/*
 * Animates creatures that move, eat, multiply or hide. Most functions look the creature up in its
 * new cell and slide it there from where it still stands on the screen. arrive changes a piece's
 * depth for the length of its move and then puts it back to 0; stepTo, sharkBite and bud build on
 * it. crawl and snatch return their action for the caller to run, while the others start theirs at
 * once.
 */
#include "level/effects/Creatures.h"

#include "engine/nodes/Timeline.h"
#include "foundation/sound/AudioEngine.h"
#include "level/Sounds.h"
#include "level/board/LevelNames.h"
#include "level/effects/Motions.h"
#include "level/effects/Obstacles.h"

namespace qv::effects {
namespace {

constexpr float stepSeconds = 1.f / 12;

// The cell's piece moves onto it, in front of or behind the others.
Action arrive(const Level& level, int cell, int z, Action movement) {
    // The cell must already hold the piece that is to move, as it is looked up now and not when
    // the action runs.
    GameElement& piece = *level.board[cell].element;
    piece.setZ(z);
    return on(piece.self(), sequence(std::move(movement), [&piece] { piece.setZ(0); }));
}

Action stepTo(const Level& level, int cell) {
    return arrive(level, cell, 1, moveTo(stepSeconds, level.board[cell].position));
}

Action shrinkAway(const Piece& fish, float scale) {
    return on(fish, sequence(scaleTo(stepSeconds, scale), removeSelf()));
}

} // namespace

void swim(Level& level, int cell) {
    level.elementLayer->run(stepTo(level, cell));
}

void sharkBite(Level& level, int cell, const Piece& fish) {
    const Piece shark = level.board[cell].element;
    const auto chewing = make<Timeline>("npc_shark3.csb");
    chewing->setPicture("Sprite_6", GameUtils::targetSpriteFrameName(fish->getElementType()));
    chewing->setSpeed(2);
    chewing->play();

    // The shark moves at depth 1, so the fish stays visible in front of it while it shrinks.
    fish->setZ(2);
    // A step of 1/12 second and 11/12 of chewing keep the shark busy for one second.
    level.elementLayer->run(
        arrive(level, cell, 1,
               sequence(
                   together(moveTo(stepSeconds, level.board[cell].position), shrinkAway(fish, 0.4f)),
                   [=] { shark->showStandIn(chewing); }, delay(11.f / 12), [=] { shark->dropStandIn(); })));
    AudioEngine::playEffect(Sound::sharkMove, 0.5f);
}

void sting(Level& level, int cell, const Piece& fish) {
    level.elementLayer->run(together(stepTo(level, cell), shrinkAway(fish, 0)));
    AudioEngine::playEffectOneByOne(Sound::jellyfishMove);
}

void engulf(Level& level, int cell, const Piece& fish) {
    const Piece venom = level.board[cell].element;
    // Set at once, so the venom is not seen at full size before it starts to grow.
    venom->setScale(0);
    level.elementLayer->run(together(stepTo(level, cell), on(venom, scaleTo(stepSeconds, 1)), shrinkAway(fish, 0)));
    AudioEngine::playEffect(Sound::venomMove);
}

void bud(Level& level, int cell, const Piece& replaced) {
    // There may be nothing to replace. Depth -2 keeps the old piece under the newcomer at -1, and
    // both lie behind pieces at 0.
    if (replaced) replaced->setZ(-2);
    level.elementLayer->run(arrive(level, cell, -1, landOn(level, cell, replaced, stepSeconds)));
    AudioEngine::playEffectOneByOne(Sound::jellyfishCreate);
}

void eelFlees(Level& level, int house) {
    GameElement& eel = *level.board[house].element;
    const auto lurking = make<Timeline>("npc_eel2.csb");
    // A random first picture keeps several hidden eels from moving in step.
    lurking->loop(0, lurking->lastFrame(), randomInt(level.randomEngine, 0, lurking->lastFrame()));
    eel.setZ(1); // over the fish that it passes
    eel.run(sequence(moveTo(0.25f, level.board[house].position), [&eel, lurking] {
        eel.setZ(0);
        eel.showStandIn(lurking);
    }));
    AudioEngine::playEffectOneByOne(Sound::eelMove);
}

// The path must not be empty, because its last cell is where the snail reappears. Until then a
// rolling shell on the effect layer stands for the hidden snail. A path of three cells takes 3/12
// second plus 1/4 for the last turn.
Action crawl(Level& level, const Piece& snail, const Cells& path, std::function<void(int cell)> passOver) {
    const bool super = snail->getElementStatus() == SnailStatus::Super;
    const auto holder = level.effectLayer->addAt(make<Node>(), snail->position());
    const auto wake = holder->add(make<Sprite>());
    if (super) wake->setColor({255, 255, 128});
    wake->run(forever(playFrames("game-fish-conch4", 6, 1.f / 12)));
    const auto shell = holder->add(sprite(super ? "game-fish-conchsuper.png" : "game-fish-conch4.png"));
    shell->run(spin(super ? 0.5f : 1));
    snail->setVisible(false);

    Actions steps;
    // passOver is called as the shell reaches a cell, in the order of the path.
    for (const int cell : path)
        steps.push_back(sequence(moveTo(stepSeconds, level.board[cell].position), [=] { passOver(cell); }));
    // The endless spin has to stop before the last full turn, or both would turn the shell at the
    // same time.
    return sequence(
        on(holder, sequence(std::move(steps))), on(wake, removeSelf()), [shell] { shell->stopActions(); },
        on(shell, rotateBy(0.25f, 360)), on(holder, removeSelf()),
        on(snail, sequence(moveTo(0, level.board[path.back()].position), show())));
}

Action snatch(const Piece& keeper, const Piece& butterfly) {
    // The positions below are worked out now, so the keeper must stand still from here on.
    keeper->stopActions();
    const Vec2 mouth{keeper->parent()->toLocal(butterfly->worldPosition()).x, keeper->y()};
    // The keeper first stops beside the butterfly, on the side it comes from. With widths of 60
    // and 100 the gap is 80, so a keeper coming from the left towards x = 400 stops at 320.
    const Vec2 reach{(butterfly->width() + keeper->width()) / 2 * (keeper->x() < mouth.x ? -1 : 1), 0};
    const Vec2 rise = Vec2(0, mouth.y - keeper->parent()->toLocal(butterfly->worldPosition()).y);
    // The butterfly rises to the keeper's height while the keeper draws near. It then shrinks away
    // in one step as the keeper takes two to cover the remaining gap.
    return sequence(together(on(butterfly, moveBy(stepSeconds, rise)), on(keeper, moveTo(stepSeconds, mouth + reach))),
                    together(on(butterfly, scaleTo(stepSeconds, 0)), on(keeper, moveTo(2 * stepSeconds, mouth))));
}

} // namespace qv::effects
