/*
 * Shows won items flying into the bag or to the diamond icon. give() credits a bundle and then
 * hands its pictures to putIntoPackage(), which plays the flights on a temporary layer, calls the
 * callback and removes the layer. The animation itself changes no counts.
 */
#include "data/props/PropsPackage.h"

#include <algorithm>

#include "data/props/PropsButton.h"
#include "data/props/PropsInfo.h"
#include "engine/actions/Actions.h"
#include "engine/core/Engine.h"
#include "engine/nodes/Layer.h"
#include "foundation/sound/AudioEngine.h"
#include "foundation/ui/Palette.h"

namespace qv {
namespace {

constexpr float flightSeconds = 0.5f;
constexpr float secondsBetweenItems = 0.125f;

Action flight(const Ref<Sprite>& picture, std::size_t turn, Vec2 target, float landingWidth) {
    // Without a frame there is no width to divide by, so the scale stays 1.
    const float scale = picture->frame() ? landingWidth / picture->width() : 1;
    // The third picture, turn 2, starts after 0.25 seconds and lands at 0.75.
    return on(picture, sequence(delay(turn * secondsBetweenItems),
                                together(moveTo(flightSeconds, target), scaleTo(flightSeconds, scale)), removeSelf()));
}

Action bounceAndFade() {
    return sequence(scaleTo(0.125f, 1.25f, 0.75f), scaleTo(0.125f, 1), scaleTo(1.f / 12, 0.85f, 1.15f),
                    scaleTo(1.f / 12, 1), fadeOut(1.f / 12));
}

} // namespace

PropsPackage& PropsPackage::getInstance() {
    return engine().service<PropsPackage>();
}

void PropsPackage::putIntoPackage(const std::vector<PutIntoPackageInfo>& items, Callback done) const {
    if (!done) done = [] {};
    Scene* scene = engine().runningScene();
    // With nothing to show or nowhere to show it, the callback still runs, so the caller can go
    // on.
    if (items.empty() || !scene) return done();

    Layer* layer = scene->add(make<Layer>(), overlayZ).get();
    layer->swallowTouches();
    const auto bag = layer->addAt(sprite("map-lable-bg.png"), bagButtonPosition);
    const auto bagIcon = bag->addCentred(sprite("map-lable-bag.png"));
    const auto diamond = layer->addAt(sprite("map-top-diamond.png"), diamondIconPosition);
    bag->setCascadeOpacity(true);
    // Each target stays hidden until an item heads for it. The bag's visibility later decides
    // whether it bounces, so diamonds alone cause no bounce.
    bag->setVisible(false);
    diamond->setVisible(false);

    Actions flights;
    for (const auto& [type, size, from] : items) {
        const auto& target = type == PropsType::Diamonds ? diamond : bag;
        target->setVisible(true);
        const auto picture = layer->addAt(propsIcon(type, size), from);
        flights.push_back(flight(picture, flights.size(), target->position(), bagIcon->width() / 2));
    }

    Actions steps = {together(flights)};
    if (bag->visible()) steps.push_back(on(bag, bounceAndFade()));
    steps.insert(steps.end(), {std::move(done), removeSelf()});
    layer->run(sequence(steps));
    AudioEngine::playEffectOneByOne("getprops");
}

void PropsPackage::give(const RewardBundle& bundle, PropsSize size, const std::vector<Vec2>& origins,
                        Callback done) const {
    // Credited before the animation, so the items are the player's even if the scene goes away in
    // mid-flight.
    PropsInfo::credit(bundle);
    std::vector<PutIntoPackageInfo> items;
    for (const auto& [type, amount] : bundle) {
        // Needs at least one origin. Items beyond the last origin share it: three items with two
        // origins use 0, 1 and 1.
        items.push_back({type, size, origins[std::min(items.size(), origins.size() - 1)]});
    }
    putIntoPackage(items, std::move(done));
}

} // namespace qv
