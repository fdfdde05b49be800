/*
 * Dresses the sky of the map with clouds, rainbows, a bird and a balloon. setBGCould() clears a
 * picture and decorates it afresh, with random choices from the caller's generator. The bird and
 * the balloon are moved alike: a timer ticks 24 times a second and starts a new flight, marked
 * with flightTag, when none is running. Both keep a reference to the generator, as later flights
 * draw from it too.
 */
#include "screens/map/Decorations.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/actions/Actions.h"
#include "engine/nodes/Timeline.h"

namespace qv {
namespace {

constexpr int cloudsPerPicture = 4;
constexpr int flightTag = 5;
constexpr float tickSeconds = 1.f / 24;

bool chance(RandomEngine& random, double probability) {
    return std::bernoulli_distribution(probability)(random);
}

std::string anyPicture(RandomEngine& random, std::string_view family, int count) {
    return fmt::format("{}{}.png", family, randomInt(random, 1, count));
}

// Each quarter of the picture's height has one cloud, on the left and on the right in turn.
void addCloud(Node& picture, int quarter, bool withRainbow, RandomEngine& random) {
    const auto cloud = picture.add(sprite(withRainbow ? "map-could2.png" : anyPicture(random, "map-could", 5)));
    float height = cloud->height();
    if (withRainbow) {
        const auto rainbow = cloud->addCentred(sprite("map-bow.png"), -1);
        rainbow->setAnchor(Anchor::bottom);
        // The rainbow stands on the cloud's centre: a cloud 60 high with a rainbow of 80 makes
        // max(60, 30 + 80) = 110.
        height = std::max(height, height / 2 + rainbow->height());
    }

    const float magnified = randomReal(random, 3, 4);
    // Divides out the picture's own scale, so that clouds look equally large on pictures of any
    // scale.
    cloud->setScale(magnified / picture.scale().x);
    cloud->setFlipped(chance(random, 0.5), false);
    cloud->setOpacity(randomInt(random, 192, 218));

    const float width = cloud->width() * cloud->scale().x;
    const float fromEdge = std::lerp(-width / 4, picture.width() / 5 - width / 2, randomReal(random, 0, 1));
    const float band = picture.height() / cloudsPerPicture;
    const float play = std::max(band - height * magnified, 0.f) / 2;
    cloud->setPosition({quarter % 2 == 0 ? fromEdge : picture.width() - fromEdge,
                        band * (quarter + 0.5f) + play * randomReal(random, -1, 1)});
    if (withRainbow) return;

    const Vec2 drift{randomReal(random, -30, 30), 0};
    const float seconds = randomReal(random, 2.5f, 4);
    // There and back by the same amount, so the cloud does not wander off in time.
    cloud->run(forever(sequence(moveBy(seconds, drift), moveBy(seconds, -drift))));
}

void flyAcross(Timeline& bird, RandomEngine& random) {
    const Size window = engine().windowSize();
    bird.setPicture("level2_21_6_0", anyPicture(random, "bird_bag", 4));

    const float scale = randomReal(random, 0.9f, 1.1f) / bird.parent()->scale().x;
    const float heading = chance(random, 0.5) ? -1 : 1;
    const auto offScreen = [&](float side) {
        // With a window 640 wide, side -1 gives x = -320 and side 1 gives 960; the height lies in
        // the middle third.
        return Vec2((0.5f + side) * window.width, randomReal(random, 1, 2) * window.height / 3);
    };
    bird.setScale({heading * scale, scale});
    bird.setPosition(offScreen(-heading));

    const auto leg = [&] { return randomReal(random, 15, 30); };
    const Vec2 end = offScreen(heading);
    bird.run(sequence({delay(leg() / 2), moveTo(leg(), end), delay(leg() / 2)}), flightTag);
    // About half the flights pass unseen, which makes the gaps between birds irregular.
    bird.setVisible(chance(random, 0.5));
}

void addBird(Node& picture, RandomEngine& random) {
    static constexpr int lastFlyingFrame = 32, firstStartledFrame = 40, lastStartledFrame = 88;
    Timeline& bird = *picture.addAt(make<Timeline>("map_bird.csb"), -picture.centre());
    bird.loop(0, lastFlyingFrame);

    const auto startle = [&bird](const Touch& touch) {
        if (!Rect{80, -90, 106, 140}.contains(bird.toLocal(touch.location))) return false;
        // A bird already startled finishes its frames; a further touch does not restart them.
        if (bird.currentFrame() < firstStartledFrame) {
            bird.play(firstStartledFrame, lastStartledFrame, [&bird] { bird.loop(0, lastFlyingFrame); });
        }
        return true;
    };
    bird.onTouch({.began = startle, .swallows = false});
    bird.every("BirdAnimation", tickSeconds, [&bird, &random] {
        if (!bird.isRunning(flightTag)) flyAcross(bird, random);
    });
}

} // namespace

void setBGCould(Node& picture, RandomEngine& random) {
    picture.removeChildren();
    // -1 matches no quarter, so about nine times in ten there is no rainbow.
    const int rainbowQuarter = chance(random, 0.1) ? randomInt(random, 0, cloudsPerPicture - 1) : -1;
    for (int quarter = 0; quarter < cloudsPerPicture; ++quarter)
        addCloud(picture, quarter, quarter == rainbowQuarter, random);
    if (chance(random, 0.5)) addBird(picture, random);
}

Balloon::Balloon(RandomEngine& random) : random(random) {
    setAnchor(Anchor::top);
    setPosition(-engine().windowSize().centre());
    // From -2 degrees the swing goes 4 forward and 4 back, so it stays centred on upright.
    setRotation(-2);
    run(forever(sequence(rotateBy(1, 4), rotateBy(1, -4))));
    every("BalloonAnimation", tickSeconds, [this] { tick(); });
}

// One that is already high up finishes its climb, wherever the map is scrolled to.
void Balloon::tick() {
    const float height = engine().windowSize().height;
    if (inTheSky || y() < height / 2) setVisible(inTheSky);
    if (!inTheSky || isRunning(flightTag)) return;

    const auto leg = [this] { return randomReal(random, 20, 30); };
    // takeOff() runs after the first wait, so the new picture and place come when the last climb
    // is long over. In a window 960 high, the climb goes from y = -240 by 1440 to 1200.
    run(sequence({delay(leg()), [this] { takeOff(); }, moveBy(leg(), {0, 1.5f * height}), delay(leg())}), flightTag);
}

void Balloon::takeOff() {
    const Size window = engine().windowSize();
    setPicture(anyPicture(random, "map-balloon", 5));
    setPosition({randomReal(random, 0.2f, 0.8f) * window.width, -window.height / 4});
    setScale(randomReal(random, 0.9f, 1.1f));
}

} // namespace qv
