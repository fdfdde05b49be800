#pragma once

#include <concepts>
#include <vector>

#include "engine/core/Ref.h"

namespace qv {

class Node;

// Something that a node does over time; Actions.h has the ones there are. Any function is an action that takes no
// time. An action can be run again once it has ended, but not twice at once: its copies share their progress.
class Action final {
public:
    // What is left of a frame. An action takes its share, and the next one in a sequence gets the rest.
    struct Step {
        float seconds;
        const bool& stopped; // a callback has stopped the whole action: nothing more of it may happen
    };

    class Behaviour {
    public:
        virtual ~Behaviour() = default;
        virtual void start(Node& target) = 0;
        virtual bool advance(Node& target, Step& step) = 0; // true once it has ended
    };

    explicit Action(Ref<Behaviour> behaviour) : behaviour(std::move(behaviour)) {}
    template <std::invocable Function>
    Action(Function function) : Action(calling(std::move(function))) {}

    Behaviour* operator->() const { return behaviour.get(); }

private:
    static Action calling(Callback function);

    Ref<Behaviour> behaviour;
};

using Actions = std::vector<Action>;

} // namespace qv
