/*
 * Shows words that swell, fade and remove themselves. praise picks a word by the combo and runs it
 * at once, while bonusBanner returns the burst for the caller to run. Both get the word from
 * addWord and the movement from burst.
 */
#include "level/effects/Words.h"

#include <algorithm>

#include "foundation/sound/AudioEngine.h"
#include "level/Sounds.h"
#include "level/effects/Motions.h"

namespace qv::effects {
namespace {

constexpr std::string_view praiseName = "Praise";
constexpr float beat = 0.125f;

struct Praise {
    int leastCombo;
    std::string_view sound;
    std::string_view word;
};

// The order must run from the highest combo down, because praise takes the first entry that the
// combo reaches: 8 fails at 11 and 9 and stops at 7.
constexpr Praise praises[] = {
    {11, Sound::unbelievable, "game-word-un.png"}, {9, Sound::amazing, "game-word-am.png"},
    {7, Sound::excellent, "game-word-ex.png"},     {5, Sound::great, "game-word-great.png"},
    {3, Sound::good, "game-word-good.png"},
};

// The given action plays between the swelling and the fading, and the fading waits until it has
// ended.
Action burst(Action atItsHeight) {
    return sequence(scaleTo(beat, 2.1f, 1.3f), scaleTo(beat, 1.5f, 1.9f), scaleTo(beat, 1.7f), std::move(atItsHeight),
                    delay(beat), together(scaleTo(beat, 3), fadeTo(beat, 51)), removeSelf());
}

Ref<Sprite> addWord(Level& level, std::string_view picture) {
    auto word = level.screenLayer->addAt(sprite(picture), level.worldCentre());
    word->setScale(0.3f);
    return word;
}

} // namespace

void praise(Level& level, int combo) {
    const auto* earned =
        std::ranges::find_if(praises, [combo](const Praise& praise) { return combo >= praise.leastCombo; });
    if (earned == std::end(praises)) return;
    // A praise still on screen is found by its name and dropped, so that quick combos don't pile
    // words up.
    level.screenLayer->removeChild(praiseName);
    const auto word = addWord(level, earned->word);
    word->setName(praiseName);
    word->run(burst(delay(0)));
    AudioEngine::playEffect(earned->sound);
}

Action bonusBanner(Level& level) {
    const Action light = flash(*level.screenLayer, level.worldCentre(),
                               sequence(showPicture("game-bonus-light.png"), scaleTo(beat, 2.5f),
                                        together(scaleTo(beat, 4), fadeTo(beat, 51))));
    // The sound and the small, still word come with this call, before the returned action is run.
    AudioEngine::playEffect(Sound::bonusTime);
    return on(addWord(level, "game-word-bonus.png"), burst(light));
}

} // namespace qv::effects
