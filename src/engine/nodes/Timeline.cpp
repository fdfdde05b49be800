/*
 * Builds a tree of sprites from key-framed data and poses it from the engine's clock at each
 * drawing. start records the frame range and the time, currentFrame turns them into a frame, and
 * drawBranch poses every limb with it before the children are drawn. Only the callback at the end
 * of play needs a timer.
 */
#include "engine/nodes/Timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"

namespace qv {
namespace {

constexpr std::string_view endTimer = "TimelineEnd";

} // namespace

Timeline::Timeline(std::string_view file) : data(engine().assets().timeline(file)) {
    // Empty data stands in when there is none, so the rest need not check for null.
    if (!data) data = make<TimelineData>();
    setCascadeOpacity(true);
    build(*this, data->parts);
}

void Timeline::build(Node& parent, const std::vector<TimelineData::Part>& parts) {
    for (const auto& part : parts) {
        const auto limb = parent.add(make<Sprite>(), part.z);
        limb->setName(part.name);
        limb->setAnchor(part.anchor);
        limb->setColor(part.color);
        limb->setBlend(part.blend);
        limb->setCascadeOpacity(true);
        // This reference must not be used after the recursion, which adds to limbs and may move
        // them. Adding the parent first also gives the order that pose needs.
        auto& pictures = limbs.emplace_back(Limb{&part, limb.get()}).pictures;
        for (const auto& key : part.picture) pictures.push_back(engine().assets().picture(key.value));
        build(*limb, part.parts);
    }
}

void Timeline::setPicture(std::string_view part, std::string_view picture) {
    for (auto& limb : limbs) {
        // A single picture replaces the whole list, so pose stays on it and the part's later
        // picture keys no longer matter.
        if (limb.part->name == part) limb.pictures = {engine().assets().picture(picture)};
    }
}

void Timeline::start(int first, int last, int startAt, bool repeats) {
    // Otherwise the callback of an earlier play could still come during the new one.
    cancelTimer(endTimer);
    startTime = engine().time();
    firstFrame = first;
    endFrame = std::max(first, last);
    startFrame = startAt;
    // An empty range never loops, which keeps the divisor in currentFrame above zero.
    looping = repeats && last > first;
}

void Timeline::hold(int frame) {
    start(frame, frame, frame, false);
}

void Timeline::loop(int first, int last, int startAt) {
    start(first, last, startAt, true);
}

void Timeline::play(int first, int last, Callback done) {
    start(first, last, first, false);
    // The timer must be set after start, which cancels that key. At speed 2, 30 frames take as
    // long as 15 at speed 1.
    if (done) after(endTimer, (last - first) / (TimelineData::framesPerSecond * speed), std::move(done));
}

void Timeline::onEnter() {
    startTime = engine().time();
}

float Timeline::currentFrame() const {
    const double elapsed = onStage() ? engine().time() - startTime : 0;
    const double frame = startFrame + elapsed * TimelineData::framesPerSecond * speed;
    // Looping from 10 to 30, frame 45 becomes 10 + 35 mod 20 = 25. A start at 5 runs up to 10
    // first, because fmod keeps the minus sign.
    return static_cast<float>(looping ? firstFrame + std::fmod(frame - firstFrame, endFrame - firstFrame)
                                      : std::min<double>(frame, endFrame));
}

void Timeline::pose(const Limb& limb, float frame) {
    const auto& [part, sprite, pictures] = limb;
    if (!pictures.empty()) {
        std::size_t key = 0;
        while (key + 1 < pictures.size() && part->picture[key + 1].frame <= frame) ++key;
        sprite->setFrame(pictures[key]);
    }
    // Positions count from the parent's anchor point. The parent's size may change with its
    // picture, so it must be posed before its children.
    const Vec2 pivot = sprite->parent()->anchor() * sprite->parent()->size().extent();
    sprite->setPosition(part->position.empty() ? pivot : pivot + sample(part->position, frame));
    if (!part->scale.empty()) sprite->setScale(sample(part->scale, frame));
    if (!part->rotation.empty()) sprite->setRotation(sample(part->rotation, frame));
    if (!part->opacity.empty()) sprite->setOpacity(sample(part->opacity, frame));
}

void Timeline::drawBranch(DrawList& list, const Paint& paint) {
    const float frame = currentFrame();
    for (const auto& limb : limbs) pose(limb, frame);
    Node::drawBranch(list, paint);
}

} // namespace qv
