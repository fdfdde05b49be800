#pragma once

#include <map>

#include "monkey/Hazards.h"
#include "monkey/Inspector.h"
#include "playtest/play/Bots.h"

namespace qv::monkey {

// How far the runs got, to show that they did not idle on the map.
struct Tally {
    double seconds = 0;
    long frames = 0;
    std::map<std::string_view, long> deeds;
    std::set<int> levels;
};

// A careless player with the whole game on a headless device. The seed picks the phone, the saves and every deed.
class Monkey final {
public:
    Monkey(unsigned seed, Tally& tally, bool narrates);

    // Throws a Fault.
    void play(double seconds);

private:
    struct Deed {
        std::string_view name;
        int weight;
        void (Monkey::*perform)();
    };
    static const Deed deeds[];

    void perform(const Deed& deed);
    const Deed& someDeed();
    void step();
    void wait(float seconds);
    Vec2 anywhere();
    Vec2 somewherePromising();
    void tap(Vec2 place);
    void swipe(Vec2 from, Vec2 to);

    void tapAnywhere();
    void tapSomething();
    void tapInOneFrame();
    void drag();
    void hold();
    void turnWheel();
    void type();
    void idle();
    bool makeMove();
    void playOn();
    void awaitBoard();

    void endVideo();
    void leaveForAWhile();
    void passTime();
    void restart();
    void changeDisk() { hazards.changeDisk(); }
    void changeServer() { hazards.changeServer(); }
    void findWayHome();

    Dice dice;
    HeadlessDevice device;
    Hazards hazards;
    Inspector inspector;
    Tally& tally;
    bool narrates;
    float longestFrame;
    int zeal; // how many moves it makes in a row at most
    playtest::Bot bot;
    double elapsed = 0;
};

} // namespace qv::monkey
