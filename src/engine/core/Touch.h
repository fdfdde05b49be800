#pragma once

#include <functional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace qv {

class Node;

// In world coordinates.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

struct TouchListener {
    using Handler = std::function<void(const Touch&)>;

    std::function<bool(const Touch&)> began; // true claims the touch; left empty, it claims every one
    Handler moved;                           // these three are heard for a claimed touch only
    Handler ended;
    Handler cancelled;
    bool swallows = true; // a claimed touch is hidden from whatever lies behind

    // The mouse wheel over the node; true uses it up. Left empty, a swallowing listener stops it.
    std::function<bool(float points)> wheel;
};

// Offers one finger to the visible nodes of the running scene, front to back.
class Touches final {
public:
    void begin(Vec2 location);
    void move(Vec2 location);
    void end(Vec2 location);
    void cancel();
    // A touch that begins and is cancelled at once: what a toast hands on to the things under it.
    void passOn(Vec2 location);
    void wheel(Vec2 location, float points);

private:
    struct Candidate {
        std::weak_ptr<Node> node;
        std::weak_ptr<TouchListener> listener;
    };

    static void gather(Node& node, Vec2 location, std::vector<Candidate>& found);
    static std::vector<Candidate> candidatesAt(Vec2 location);
    static void tell(const std::vector<Candidate>& claimants, TouchListener::Handler TouchListener::*handler,
                     Touch touch);

    Touch touch;
    std::vector<Candidate> claims;
};

} // namespace qv
