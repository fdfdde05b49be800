/*
 * Builds the actions that are made of other actions: one after another, side by side, repeated, or
 * aimed at another node. Each starts its children itself and hands the frame's Step down to them,
 * so the time that one child leaves over can serve the next within the same frame. Progress is
 * kept in the behaviours, so start has to reset it for every run.
 */
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/nodes/Node.h"

namespace qv {
namespace {

class Sequence final : public Action::Behaviour {
public:
    explicit Sequence(Actions steps) : steps(std::move(steps)) {}

    void start(Node& target) override { begin(target, 0); }

    bool advance(Node& target, Action::Step& step) override {
        // A step starts only once the one before has ended, and so finds the node as that one left
        // it. A frame of 0.5 s over steps of 0.2 s and 0.4 s ends the first and gives the second
        // 0.3 s.
        for (; current < steps.size(); begin(target, current + 1)) {
            // Returning when stopped keeps the next step from starting.
            if (!steps[current]->advance(target, step) || step.stopped) return false;
        }
        return true;
    }

private:
    void begin(Node& target, std::size_t index) {
        current = index;
        if (current < steps.size()) steps[current]->start(target);
    }

    Actions steps;
    std::size_t current = 0;
};

class Together final : public Action::Behaviour {
public:
    explicit Together(Actions actions) : parts(std::move(actions)) {}

    void start(Node& target) override {
        unfinished.clear();
        for (const auto& part : parts) {
            part->start(target);
            // Points into `parts`, which must not change while these pointers are in use.
            unfinished.push_back(&part);
        }
    }

    bool advance(Node& target, Action::Step& step) override {
        const float available = step.seconds;
        for (auto& part : unfinished) {
            // Every part gets the whole frame, not what its neighbour left.
            Action::Step own{available, step.stopped};
            const bool ended = (*part)->advance(target, own);
            if (step.stopped) return false;
            // Only marked here, because erasing would upset the loop.
            if (ended) part = nullptr;
            // The part that used most decides the rest: of 0.5 s, parts needing 0.1 s and 0.3 s
            // leave 0.2 s.
            step.seconds = std::min(step.seconds, own.seconds);
        }
        std::erase(unfinished, nullptr);
        return unfinished.empty();
    }

private:
    Actions parts;
    std::vector<const Action*> unfinished;
};

class Repeat final : public Action::Behaviour {
public:
    static constexpr int endless = -1;

    Repeat(int times, Action body) : times(times), body(std::move(body)) {}

    void start(Node& target) override {
        left = times;
        body->start(target);
    }

    bool advance(Node& target, Action::Step& step) override {
        while (left != 0) {
            const float before = step.seconds;
            if (!body->advance(target, step) || step.stopped) return false;
            // Ends before the body would be started once too often.
            if (left != endless && --left == 0) break;
            body->start(target);
            if (left == endless && step.seconds == before) return false; // a body that takes no time: once a frame
        }
        return true;
    }

private:
    int times;
    int left = 0;
    Action body;
};

class Aimed final : public Action::Behaviour {
public:
    Aimed(Ref<Node> target, Action action) : target(std::move(target)), action(std::move(action)) {}

    void start(Node&) override { action->start(*target); }
    bool advance(Node&, Action::Step& step) override { return action->advance(*target, step); }

private:
    Ref<Node> target;
    Action action;
};

} // namespace

Action sequence(Actions steps) {
    return Action(make<Sequence>(std::move(steps)));
}

Action together(Actions parts) {
    return Action(make<Together>(std::move(parts)));
}

Action repeat(int times, Action action) {
    // A count of -1 would otherwise mean endless.
    return Action(make<Repeat>(std::max(times, 0), std::move(action)));
}

Action forever(Action action) {
    return Action(make<Repeat>(Repeat::endless, std::move(action)));
}

Action on(Ref<Node> target, Action action) {
    return Action(make<Aimed>(std::move(target), std::move(action)));
}

} // namespace qv
