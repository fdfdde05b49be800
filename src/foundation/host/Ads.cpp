/*
 * Turns ad requests into named host calls, and relays the host's video callbacks to the registered
 * listeners. The reward callback carries no tag, so the relay keeps the one given to the last
 * `show` and hands it out with the reward.
 */
#include "foundation/host/Ads.h"

#include "foundation/host/HostCall.h"

namespace qv {

void AdUtils::bannerLoad() {
    tellHost("bannerLoad");
}

void AdUtils::bannerRemove() {
    tellHost("bannerRemove");
}

void AdUtils::bannerHide() {
    tellHost("bannerHide");
}

void AdUtils::bannerShow() {
    tellHost("bannerShow");
}

void AdUtils::interstitialLoad() {
    tellHost("interstitialLoad");
}

void AdUtils::interstitialShow() {
    tellHost("interstitialShow");
}

void NativeAds::load(std::string_view slot) {
    tellHost("nativeLoad", slot);
}

void NativeAds::remove() {
    tellHost("nativeRemove");
}

void VideoAds::load() {
    tellHost("videoLoad");
}

bool VideoAds::isReady() {
    // No answer from the host is an empty optional, which never equals "1", and so counts as not
    // ready.
    return askHost("videoIsReady") == "1";
}

void VideoAds::show(int tag) {
    // Stored before the host is told, so that the tag is in place whenever the reward arrives.
    QVAdsVideoDelegate::getInstance().videoTag = tag;
    tellHost("videoShow");
}

void VideoAds::addDelegate(VideoAdsDelegate* listener) {
    QVAdsVideoDelegate::getInstance().add(*listener);
}

void VideoAds::removeDelegate(VideoAdsDelegate* listener) {
    QVAdsVideoDelegate::getInstance().remove(*listener);
}

QVAdsVideoDelegate::QVAdsVideoDelegate() {
    engine().onHostCallback([this](std::string_view callback) {
        if (callback == "videoReady") onReady();
        if (callback == "videoReward") onCompleted();
    });
}

QVAdsVideoDelegate& QVAdsVideoDelegate::getInstance() {
    return engine().service<QVAdsVideoDelegate>();
}

void QVAdsVideoDelegate::add(VideoAdsDelegate& listener) {
    // Adding a listener twice leaves one entry, so it is told of a reward once and not twice.
    remove(listener);
    videoListeners.push_back(listener.handle);
}

void QVAdsVideoDelegate::remove(const VideoAdsDelegate& listener) {
    // Entries of destroyed listeners are swept out here too, so the list does not gather dead
    // ones.
    std::erase_if(videoListeners,
                  [&](const auto& entry) { return entry.expired() || entry.lock() == listener.handle; });
}

void QVAdsVideoDelegate::onReady() const {
    tellAll(&VideoAdsDelegate::onReady);
}

void QVAdsVideoDelegate::onCompleted() const {
    // The tag is copied first: a listener that starts another video on hearing of this one does
    // not change what the rest are told.
    tellAll([tag = videoTag](VideoAdsDelegate& listener) { listener.onCompleted(VideoAds::rewarded, tag); });
}

void QVAdsVideoDelegate::tellAll(const std::function<void(VideoAdsDelegate&)>& tell) const {
    // Walks a copy, because a listener may add or remove entries while it is told, which would
    // invalidate iterators into the member. Locking at each step skips a listener that an earlier
    // one has destroyed.
    for (const auto& entry : std::vector(videoListeners)) {
        if (const auto listener = entry.lock()) tell(*listener);
    }
}

} // namespace qv
