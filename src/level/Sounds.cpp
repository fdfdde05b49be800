/*
 * Loads and releases the sounds of a level as one batch. Both directions walk the same lists of
 * names, so every effect that is preloaded is also unloaded. GameScene calls preloadAll before it
 * makes the scene and unloadAll when its cache is cleared.
 */
#include "level/Sounds.h"

#include "foundation/sound/AudioEngine.h"

namespace qv::Sound {
namespace {

// The effects that are not part of a numbered series. A new effect has to be entered here, or it
// is neither loaded ahead nor released. Some names, such as `win` and `bonusTime`, are also
// methods of GameScene; in this namespace they are the sound constants.
constexpr const char* singles[] = {boostAddStep,
                                   boostDouble,
                                   boostWatering,
                                   boostCleaner,
                                   boostDepressant,
                                   boostTorch,
                                   boostHammer,
                                   boostIncubator,
                                   boostShovel,
                                   boostSomnifacient,
                                   boostInsecticide,
                                   boostPsychedelic,
                                   boostSucker,
                                   boostWeeder,
                                   propMagic,
                                   propAnchor,
                                   propNet,
                                   propShuffle,
                                   gameStart,
                                   land,
                                   swap,
                                   unswap,
                                   seaGrassOn,
                                   seaGrassOff,
                                   breakIceBlock,
                                   breakIceLayer,
                                   crackEgg,
                                   hatchEgg,
                                   createMagic,
                                   createLine,
                                   createBomb,
                                   clearMagic,
                                   clearLine,
                                   clearBomb,
                                   bonusTime,
                                   good,
                                   great,
                                   excellent,
                                   amazing,
                                   unbelievable,
                                   hint,
                                   getProps,
                                   getStar,
                                   fewSteps,
                                   noSteps,
                                   fail,
                                   relife,
                                   win,
                                   highScore,
                                   cheer,
                                   fire,
                                   bonusScore,
                                   bonusFly,
                                   shellOpen,
                                   venomMove,
                                   venomClear,
                                   jellyfishMove,
                                   jellyfishCreate,
                                   blackPearl,
                                   sharkMove,
                                   snailMove,
                                   grassClear,
                                   coralNew,
                                   eelMove};

void forEachEffect(auto operation) {
    // The order inside this list matters to GameScene, which picks the sound by the round of
    // matches and starts over at the end: with five entries, the sixth round would play the first
    // again.
    for (const char* name : combos) operation(name);
    for (const char* name : stars) operation(name);
    for (const char* name : singles) operation(name);
}

} // namespace

void preloadAll() {
    // The music goes through a call of its own and is not in the lists, so that forEachEffect
    // handles effects alone.
    AudioEngine::preloadBackgroundMusic(music);
    // The function itself is handed over, which works only while it has no overloads, as `auto`
    // could not choose between them.
    forEachEffect(AudioEngine::preloadEffect);
}

// The music is left alone here; the scene stops it on its way out.
void unloadAll() {
    forEachEffect(AudioEngine::unloadEffect);
}

} // namespace qv::Sound
