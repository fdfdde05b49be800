#pragma once

#include "engine/formats/ParticleConfig.h"
#include "engine/nodes/Node.h"
#include "engine/render/SpriteFrame.h"

namespace qv {

// An emitter at the node's origin. Particles are pure decoration: each one's whole path follows from its number and
// the time, so nothing is stored or updated, and an emitter that is not drawn costs nothing.
class Particles final : public Node {
public:
    explicit Particles(ParticleConfig config);
    explicit Particles(std::string_view file);

    void stop(); // those already flying live on
    void restart();
    // Particles stay where the emitter was when they were born, given that it moves at this steady velocity.
    void leaveTrail(Vec2 pointsPerSecond) { trailVelocity = pointsPerSecond; }

private:
    void onEnter() override;
    void draw(DrawList& list, const Paint& paint) override;
    void drawParticle(DrawList& list, const Paint& paint, unsigned number, float age) const;

    ParticleConfig config;
    Ref<const SpriteFrame> frame;
    Vec2 trailVelocity;
    double startTime = 0;
    float emitSeconds = 0;
    unsigned seed = 0;
};

} // namespace qv
