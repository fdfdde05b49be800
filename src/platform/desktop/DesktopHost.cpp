#include "platform/desktop/DesktopHost.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>

#include <SDL.h>
#include <fmt/core.h>

#include "BuildSettings.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Layer.h"

namespace qv {
namespace {

constexpr DesktopHost::Seconds noticeLength{2.5f};
constexpr float fadeSeconds = 0.3f;
constexpr Color deepSea{6, 52, 72};
constexpr Color gold{247, 194, 34};
// Calls that are accepted and answered with an empty string, though nothing happens. A name that
// is neither here nor handled in call gets nullopt.
constexpr std::string_view idleMethods[] = {"bannerLoad",       "bannerRemove",     "bannerHide", "bannerShow",
                                            "interstitialLoad", "interstitialShow", "nativeLoad", "nativeRemove"};

struct Words {
    const char* videoTitle;
    const char* videoText;
    const char* copied;
};

Words wordsIn(std::string_view language) {
    if (language == "zh") return {"休息一下", "这里没有广告，奖励马上就到。", "已复制到剪贴板，粘贴即可分享。"};
    return {"Take a deep breath", "No adverts down here.\nYour reward is on its way.",
            "Copied to the clipboard. Paste it to share."};
}

Ref<Node> plate(Color color, Size size) {
    const auto layer = make<ColorLayer>(color);
    layer->setSize(size);
    layer->setAnchor(Anchor::centre);
    return layer;
}

} // namespace

std::optional<std::string> DesktopHost::call(std::string_view method, std::string_view, std::string_view argument) {
    if (method == "getMobileId") return deviceId();
    if (method == "getVersion") return std::string(settings::version);
    if (method == "videoIsReady") return videoIsLoaded ? "1" : "0";

    if (method == "setClipboard") {
        SDL_SetClipboardText(std::string(argument).c_str());
    } else if (method == "appShare") {
        share(std::string(argument));
    } else if (method == "skipMarket") {
        if (SDL_OpenURL(options.storePage.c_str()) != 0) share(options.storePage); // there is no browser
    } else if (method == "videoLoad") {
        loadVideo();
    } else if (method == "videoShow") {
        showVideo();
    } else if (std::ranges::count(idleMethods, method) == 0) {
        return std::nullopt;
    }
    return "";
}

// Kept apart from the saves, so that the server still knows the player when those are lost.
std::string DesktopHost::deviceId() {
    constexpr std::size_t digits = 32;
    const auto path = files.saveFolder() + "device-id";
    auto id = files.read(path).value_or("");
    // A missing, shortened or otherwise altered file fails this test and gets a new id.
    if (id.size() == digits && id.find_first_not_of("0123456789abcdef") == id.npos) return id;
    // Padding keeps a small draw at eight digits: 255 adds 000000ff, and four such pieces make the
    // 32.
    for (id.clear(); id.size() < digits;) id += fmt::format("{:08x}", entropy.draw());
    files.write(path, id);
    return id;
}

void DesktopHost::share(const std::string& text) {
    // The notice says that the text was copied, so it appears only if the clipboard took it.
    if (SDL_SetClipboardText(text.c_str()) == 0) noticeEnd = now() + noticeLength;
}

void DesktopHost::loadVideo() {
    videoIsLoaded = true;
    // The listener is called before videoLoad returns, on the caller's own thread.
    if (listener) listener("videoReady");
}

void DesktopHost::showVideo() {
    if (!videoIsLoaded || showsVideo()) return;
    videoIsLoaded = false;
    // The last video is over by now, but its thread may still be inside the listener; this waits
    // for it.
    if (projectionist.joinable()) projectionist.join();
    videoEnd = now() + options.videoLength;
    // The end and the listener are copied, so the thread reads no member that a later call could
    // change.
    projectionist = std::jthread([end = videoEnd, tell = listener](std::stop_token stop) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        // The condition never holds, so a chance wake-up does not end the wait; the end time or a
        // stop does. A stop that comes early brings no reward.
        std::condition_variable_any().wait_until(lock, stop, end, [] { return false; });
        if (tell && now() >= end) tell("videoReward");
    });
}

void DesktopHost::drawVideo(DrawList& list) const {
    constexpr Size bar{440, 14};
    const auto words = wordsIn(options.language);
    const Seconds left = std::max<Seconds>(videoEnd - now(), {});
    ColorLayer card(deepSea);
    card.addAtFraction(make<Label>(words.videoTitle, 60, gold), {0.5f, 0.62f});
    card.addAtFraction(make<Label>(words.videoText, 34), {0.5f, 0.54f})->setAlignment(Align::Centre);
    // Rounded up and never below 1: 2.4 seconds left shows 3, and the last moment shows 1.
    card.addAtFraction(make<Label>(std::to_string(std::max(int(std::ceil(left.count())), 1)), 96), {0.5f, 0.38f});
    const auto track = card.addAtFraction(plate({0, 96, 120}, bar), {0.5f, 0.45f});
    // The bar fills as time runs out: with 0.75 of 3 seconds left it is 440 * 0.75 = 330 wide.
    track->add(make<ColorLayer>(gold))->setSize({bar.width * (1 - left / options.videoLength), bar.height});
    card.render(list, {});
}

void DesktopHost::drawNotice(DrawList& list) const {
    Layer screen;
    const auto band = screen.addAtFraction(plate(deepSea, {screen.width(), 96}), Anchor::top);
    band->setAnchor(Anchor::top);
    band->addCentred(make<Label>(wordsIn(options.language).copied, 30));
    band->setCascadeOpacity(true);
    // Full until the last 0.3 seconds, then fading: 0.15 seconds before the end it is at half.
    band->setOpacity(255 * std::clamp(Seconds(noticeEnd - now()).count() / fadeSeconds, 0.f, 1.f));
    screen.render(list, {});
}

} // namespace qv
