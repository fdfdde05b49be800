#pragma once

#include <gmock/gmock.h>

#include "data/props/PropsInfo.h"
#include "engine/nodes/Layer.h"
#include "foundation/text/LocalLanguage.h"
#include "platform/headless/HeadlessDevice.h"
#include "server/GameServer.h"
#include "support/Screen.h"

namespace qv::test {

// The whole game on a phone with a game server behind it, once in each language.
// Whatever a test does, it fails on a missing asset and on a string-table key shown in place of its text.
class GameTest : public testing::TestWithParam<const char*> {
protected:
    static constexpr int day = 86400;

    GameTest();
    ~GameTest() override;

    // Setting the scene.
    void win(int levels, int stars = 3);
    void skipTutorials();
    void own(PropsType type, int count);
    void putLevel(int level, std::string_view recommendedBooster = "");
    void goOffline() { device.http.server = nullptr; }
    // The answer to another player's request.
    std::string askServer(std::string_view name, std::string_view json);
    // From now on the server answers every request of this name with this JSON.
    void lieAbout(std::string_view name, std::string json);

    void launch(); // or start again
    // Leaves the game for a while, and comes back to it.
    void stayAway(std::int64_t seconds);
    void wait(float seconds);

    // Each waits for a dialog to pop in or shrink away.
    void tap(const Node* node);
    void tapPicture(std::string_view picture) { tap(findPicture(picture)); }
    void tapText(std::string_view key) { tap(findText(localized(key))); }
    void tapProp(PropsType type) { tapPicture(PropsInfo::getSpriteName(type, PropsSize::Medium)); }
    void tapLevel(int level) { tap(levelButton(level)); }
    void tapAnywhere();
    void close() { tapPicture("common-close.png"); }

    static Node* levelButton(int level);
    static int diamonds() { return PropsInfo::numOfProps(PropsType::Diamonds); }
    static bool hasBadge(std::string_view icon);
    // Whether the frontmost tutorial hand points at the node.
    static bool handIsOn(const Node* node);
    static int countPictures(std::string_view picture);
    template <class... Values>
    static testing::AssertionResult says(std::string_view key, const Values&... values) {
        return shows(localized(key, values...));
    }
    static testing::AssertionResult shows(const std::string& text);
    // Whether a name in a list of players stands `gap` right of its photo, wrapped to `width` on more lines than
    // `oneLiner` takes, and with the line under it inside its row.
    static testing::AssertionResult wrapsBesidePhoto(const std::string& name, const std::string& oneLiner, float gap,
                                                     float width);
    int hostCalls(std::string_view method) const;
    void failWritesFrom(int changesToGo);

    HeadlessDevice device;
    std::unique_ptr<GameServer> server;

private:
    void expectNoRawText() const;

    ValueMap stringTable;
};

} // namespace qv::test

#define IN_BOTH_LANGUAGES(suite) \
    INSTANTIATE_TEST_SUITE_P(, suite, testing::Values("en", "zh"), [](const auto& run) { return run.param; })
