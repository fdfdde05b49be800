/*
 * Drives the desktop platform layer without a visible window, by putting SDL events in the queue
 * and letting step() handle them. The helpers at the top only queue input, so nothing happens to
 * the scene or the application until the next step. Other tests call the host by method name, as
 * the game does, and look at its answers, the clipboard and the callbacks.
 */
#include <filesystem>

#include <SDL.h>

#include "BuildSettings.h"
#include "engine/core/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "platform/desktop/OffScreenDesktop.h"

namespace qv::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

void push(SDL_Event event) {
    SDL_PushEvent(&event);
}

// Queues a press and its release at one spot, in window pixels counted from the top left, whereas
// the scene counts upwards from the bottom.
void click(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
        push({.button = {.type = type, .button = button, .x = x, .y = y}});
}

void pressKey(SDL_Keycode key, Uint16 modifiers = 0) {
    push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key, .mod = modifiers}}});
}

void tellWindow(SDL_WindowEventID what) {
    push({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}});
}

using Desktop = OffScreenDesktop;

TEST_F(Desktop, TheLeftButtonIsAFingerOnTheFrameButNotOnTheBars) {
    std::vector<Vec2> touches;
    scene().onTouch({.ended = [&](const Touch& touch) { touches.push_back(touch.location); }});
    // A square frame fills the height of 400 and leaves a bar of 100 at either side. At two pixels
    // to a unit, the middle of pixel (110, 20) is x = (110.5 - 100) / 2 = 5.25 and y = (400 -
    // 20.5) / 2 = 189.75. The click at x = 90 falls on the left bar.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 600, 400);
    click(110, 20);
    click(110, 20, SDL_BUTTON_RIGHT);
    click(90, 20);
    step();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_NEAR(touches[0].x, 5.25, 0.01);
    EXPECT_NEAR(touches[0].y, 189.75, 0.01);
}

TEST_F(Desktop, AnEditBoxTakesTypingAndPasting) {
    const auto box = scene().addCentred(make<EditBox>(Size{200, 50}, 20));
    SDL_SetClipboardText("鱼7");
    click(100, 100);
    push({.text = {.type = SDL_TEXTINPUT, .text = "ab"}});
    pressKey(SDLK_BACKSPACE);
    pressKey(SDLK_v, KMOD_LCTRL);
    // Return ends the typing, so the backspace after it must not take away the 7.
    pressKey(SDLK_RETURN);
    pressKey(SDLK_BACKSPACE);
    step();
    EXPECT_EQ(box->text(), "a鱼7");
}

TEST_F(Desktop, MinimisedTheGameIsInTheBackgroundAndRunsNoFrame) {
    struct Diary final : Application {
        std::vector<std::pair<std::string, std::uint64_t>> entries;

        SurfaceAttributes surfaceAttributes() const override { return {}; }
        bool launch() override { return true; }
        void enterBackground() override { entries.emplace_back("background", engine().frame()); }
        void enterForeground() override { entries.emplace_back("foreground", engine().frame()); }
    };
    auto application = std::make_unique<Diary>();
    // The reference is taken before the application is moved into the engine, and stays good
    // because the move hands over the pointer and not the object.
    const auto& entries = application->entries;
    engine().launch(std::move(application));

    // Minimising and hiding both send the game to the background, yet it may be told only once.
    tellWindow(SDL_WINDOWEVENT_MINIMIZED);
    tellWindow(SDL_WINDOWEVENT_HIDDEN);
    // The restoring event has to come from another thread, while the loop below is in step(). The
    // quit event after it makes step() return false and so ends the loop.
    const std::jthread player([] {
        std::this_thread::sleep_for(50ms);
        tellWindow(SDL_WINDOWEVENT_RESTORED);
        push({.type = SDL_QUIT});
    });
    while (step()) {
    }
    // The same frame number on both entries shows that no frame ran in between.
    EXPECT_THAT(entries, ElementsAre(testing::Pair("background", 1), testing::Pair("foreground", 1)));
}

TEST_F(Desktop, TheVideoHoldsTheScreenAndThenRewardsOnce) {
    int taps = 0;
    std::vector<std::string> heard;
    scene().addCentred(make<Button>(Size{200, 200}, [&] { ++taps; }));
    engine().onHostCallback([&](std::string_view name) { heard.emplace_back(name); });
    const auto call = [](const char* method) { return engine().platform().host.call(method, ""); };

    EXPECT_EQ(call("videoIsReady"), "0");
    call("videoLoad");
    EXPECT_EQ(call("videoIsReady"), "1");
    call("videoShow");
    // The second call comes while the first video is showing and must not earn a second reward.
    call("videoShow");
    click(100, 100);
    // Gives up after 1000 frames, about 20 seconds, if the two callbacks do not come. The click
    // queued before it is handled in here, while the video covers the button.
    for (int frame = 0; frame < 1000 && heard.size() < 2 && step(); ++frame) std::this_thread::sleep_for(20ms);
    EXPECT_EQ(taps, 0);

    click(100, 100);
    step();
    EXPECT_EQ(taps, 1);
    EXPECT_THAT(heard, ElementsAre("videoReady", "videoReward"));
}

TEST_F(Desktop, TheHostSharesThroughTheClipboardAndMakesItsDeviceIdOnce) {
    auto& host = engine().platform().host;
    host.call("appShare", "", "Come and play");
    // SDL hands over a copy of the clipboard's text, which has to be given back with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> copied(SDL_GetClipboardText(), SDL_free);
    EXPECT_STREQ(copied.get(), "Come and play");

    SystemEntropy entropy;
    MemoryFiles otherDevice;
    const auto id = host.call("getMobileId", "");
    // A new host over the same files finds the stored id; with other files it makes another,
    // though the source of entropy is the same.
    EXPECT_EQ(DesktopHost(files, entropy, {}).call("getMobileId", ""), id);
    EXPECT_NE(DesktopHost(otherDevice, entropy, {}).call("getMobileId", ""), id);
}

// How many of the process's open files are this one.
int openFilesOf(const std::filesystem::path& file) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code gone; // the iterator's own descriptor is closed by the time it is read
        if (std::filesystem::read_symlink(entry, gone) == file) ++count;
    }
    return count;
}

TEST(DesktopEntropy, SeedsAreReadFromTheSystemRandomDevice) {
    // Counted beforehand because something else in the process may already hold the device open.
    const int before = openFilesOf("/dev/urandom");
    SystemEntropy entropy;
    entropy.draw();
    EXPECT_EQ(openFilesOf("/dev/urandom"), before + 1);
}

// Every method of a phone's utility class (but videoShow, which starts a video), though a desktop has no adverts.
TEST_F(Desktop, TheHostHasEveryMethodThatTheGameWraps) {
    auto& host = engine().platform().host;
    for (const char* method : {"skipMarket", "getMobileId", "getVersion", "setClipboard", "appShare", "bannerLoad",
                               "bannerRemove", "bannerHide", "bannerShow", "interstitialLoad", "interstitialShow",
                               "nativeLoad", "nativeRemove", "videoLoad", "videoIsReady"}) {
        // The answer is optional, so an empty text passes and only an unknown method, like
        // bannerMove below, fails.
        EXPECT_TRUE(host.call(method, "")) << method;
    }
    EXPECT_EQ(host.call("getVersion", ""), settings::version);
    EXPECT_EQ(host.call("bannerMove", ""), std::nullopt);
}

} // namespace
} // namespace qv::test
