#pragma once

#include "level/GameScene.h"
#include "platform/headless/HeadlessDevice.h"

namespace qv::playtest {

// A level to be played. Its index decides on the tutorial.
struct Trial {
    static constexpr int ordinaryIndex = 4; // the first level without one

    LevelFile file;
    int index = ordinaryIndex;
    StartBoosters boosters; // each given to the player before the level starts
};

// Loads what the application has loaded by the time that a level starts.
void loadCommonAssets(Engine& engine);

// The baked level with this index.
Result<Trial> installedTrial(int index);

// A player at a headless device, on which the real level scene runs and is played through touches.
class Session final : private Menus {
public:
    // Longer frames show less of the animations and cost less. The rules wait for those, and so come out the same.
    explicit Session(float frameSeconds = HeadlessDevice::frameSeconds);

    // Each returns once the board is at rest or the level is decided, with pages tapped away, or with a fault.
    void start(const Trial& trial, std::uint64_t seed);
    // False when the game does not take the move.
    bool swipe(Swap swap);

    const Level& level() const { return scene->level; }
    bool isOver() const;
    bool isWon() const;
    // The swipe that a tutorial page waits for.
    std::optional<Swap> shownSwipe() const;

    HeadlessDevice device;
    bool skipsBonusTime = false;
    long frames = 0;                     // since the start
    std::vector<std::string_view> pages; // the keys of the tutorial pages shown
    std::optional<std::string> fault;

private:
    void showMap(int, Arrival) override {}
    Ref<Node> levelStartDialog(int, Callback) override { return make<Node>(); }
    Ref<Node> store() override { return make<Node>(); }

    void giveBoosters(const Trial& trial);
    void step();
    void answerPage();
    void settle();

    float frameSeconds;
    Ref<GameScene> scene;
};

} // namespace qv::playtest
