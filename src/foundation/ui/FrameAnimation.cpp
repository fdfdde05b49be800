/*
 * Builds animations from numbered pictures and keeps them in the engine's asset cache, where calls
 * with the same settings share one.
 */
#include "foundation/ui/FrameAnimation.h"

#include <fmt/format.h>

#include "engine/actions/Actions.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteFrame.h"

namespace qv::CommonUtils {
namespace {

Ref<Animation> gatherFrames(std::string_view name, int count, float delay, bool pingPong) {
    auto animation = make<Animation>();
    animation->delay = delay;
    const auto append = [&](int number) {
        // A picture that is not found is skipped, which makes the animation shorter.
        if (auto frame = engine().assets().picture(fmt::format("{}_{}.png", name, number))) {
            animation->frames.push_back(std::move(frame));
        }
    };
    for (int number = 1; number <= count; ++number) append(number);
    // With a count of 4 the frames run 1 2 3 4 3 2. Frame 1 is left out so that a repeated
    // animation does not show it twice running.
    for (int number = count - 1; pingPong && number >= 2; --number) append(number);
    return animation;
}

} // namespace

Action createFSAnimate(std::string_view name, int count, float delay, bool pingPong, std::string* key) {
    auto& assets = engine().assets();
    // Each setting that shapes the frames must be in the key, or a call would get another call's
    // animation.
    const auto cacheKey = fmt::format("{}_{}_{:f}_{:d}", name, count, delay, pingPong);
    if (key) *key = cacheKey;
    if (!assets.animation(cacheKey)) assets.addAnimation(cacheKey, gatherFrames(name, count, delay, pingPong));
    return animate(assets.animation(cacheKey));
}

void removeFSAnimate(std::string_view key) {
    engine().assets().removeAnimation(key);
}

} // namespace qv::CommonUtils
