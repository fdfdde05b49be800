#pragma once

#include "engine/formats/TimelineData.h"
#include "engine/nodes/Sprite.h"

namespace qv {

// A key-framed tree of sprites around the node's origin. It is posed from the clock only when it is drawn, so a looping
// timeline costs the update nothing and does not count as a running action.
class Timeline final : public Node {
public:
    explicit Timeline(std::string_view file); // held at frame 0

    int lastFrame() const { return data->lastFrame; }
    float currentFrame() const;

    void hold(int frame);
    void loop(int first, int last, int startAt);
    void loop(int first, int last) { loop(first, last, first); }
    void loop() { loop(0, lastFrame()); }
    // Plays once and holds the last frame.
    void play(int first, int last, Callback done = {});
    void play(Callback done = {}) { play(0, lastFrame(), std::move(done)); }
    // For what is played from now on.
    void setSpeed(float factor) { speed = factor; }

    // Shows another picture in the named part.
    void setPicture(std::string_view part, std::string_view picture);

private:
    struct Limb {
        const TimelineData::Part* part;
        Sprite* sprite;
        std::vector<Ref<const SpriteFrame>> pictures; // one for each key
    };

    void build(Node& parent, const std::vector<TimelineData::Part>& parts);
    void start(int first, int last, int startAt, bool repeats);
    void onEnter() override;
    void drawBranch(DrawList& list, const Paint& paint) override;
    static void pose(const Limb& limb, float frame);

    Ref<const TimelineData> data;
    std::vector<Limb> limbs; // parents before their children
    double startTime = 0;
    int firstFrame = 0;
    int endFrame = 0;
    int startFrame = 0;
    float speed = 1;
    bool looping = false;
};

} // namespace qv
