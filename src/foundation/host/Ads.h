#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace qv {

namespace AdUtils {

constexpr float bannerHeight() {
    return 120;
}
void bannerLoad();
// The host's other banner calls, which the game itself does not make.
void bannerRemove();
void bannerHide();
void bannerShow();
void interstitialLoad();
void interstitialShow();

} // namespace AdUtils

namespace NativeAds {

void load(std::string_view slot);
void remove();

} // namespace NativeAds

// Hears of every rewarded video while it is registered, and tells its own by the tag.
class VideoAdsDelegate {
public:
    VideoAdsDelegate() = default;
    VideoAdsDelegate(const VideoAdsDelegate&) = delete;
    VideoAdsDelegate& operator=(const VideoAdsDelegate&) = delete;
    virtual ~VideoAdsDelegate() = default;

    virtual void onCompleted(int result, int tag) = 0;
    virtual void onReady() {}

private:
    friend class QVAdsVideoDelegate;
    // Owns nothing. The relay holds it weakly, and so can tell when the listener is gone.
    Ref<VideoAdsDelegate> handle{this, [](VideoAdsDelegate*) {}};
};

namespace VideoAds {

inline constexpr int rewarded = 0;  // the result of a video watched to its end
inline constexpr int storeTag = 99; // the store's video

void load();
bool isReady();
void show(int tag);
void addDelegate(VideoAdsDelegate* listener);
void removeDelegate(VideoAdsDelegate* listener);

} // namespace VideoAds

// Hands the host's video callbacks to the listeners. All who were registered when a video ended hear of it, if they
// still exist: a store that the level closes on hearing the news pays all the same.
class QVAdsVideoDelegate final {
public:
    QVAdsVideoDelegate();
    static QVAdsVideoDelegate& getInstance();

    void add(VideoAdsDelegate& listener);
    void remove(const VideoAdsDelegate& listener);
    void onReady() const;
    void onCompleted() const;

    int videoTag = 0;

private:
    void tellAll(const std::function<void(VideoAdsDelegate&)>& tell) const;

    std::vector<std::weak_ptr<VideoAdsDelegate>> videoListeners;
};

} // namespace qv
