/*
 * Keeps a node's actions, timers, subscriptions, touch listener and life token in one record, made
 * on first use. Starting an action or timer also enters the node, if it is on stage, in the
 * engine's list of active nodes. advanceActions steps the actions and sweeps out emptied slots
 * afterwards. dropActivity empties the record but keeps it, so a walk in progress still has a
 * valid list.
 */
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/nodes/Node.h"

namespace qv {

// Everything that a node does or listens for. Any callback may change it, so lists are walked by index, an entry is
// held while it runs, and one that is stopped only empties its slot until the walk is over.
struct Node::Activity {
    struct Running {
        Action action;
        int tag;
        std::uint64_t runInFrame;
        bool started = false;
        bool stopped = false;
    };

    void stopWhere(auto condition) {
        for (auto& running : actions) {
            // The flag is set on the entry itself, where advanceActions, which may still hold it,
            // can read it.
            if (running && condition(*running)) std::exchange(running, nullptr)->stopped = true;
        }
    }

    std::vector<Ref<Running>> actions;
    Timers timers;
    std::vector<Events::Subscription> subscriptions;
    Ref<TouchListener> touchListener;
    Ref<void> lifeToken;
};

Node::Activity& Node::activity() {
    if (!activity_) activity_ = make<Activity>();
    return *activity_;
}

void Node::wake() {
    // Off stage nothing is listed, so work may be given before the node enters. activeSlot is its
    // index in the list and keeps it from being listed twice.
    if (!onStage() || activeSlot != inactive) return;
    auto& active = engine().activeNodes;
    activeSlot = static_cast<int>(active.size());
    active.push_back(this);
}

bool Node::hasWork() const {
    // Emptied action slots still count until advanceActions sweeps them out.
    return activity_ && !(activity_->actions.empty() && activity_->timers.empty());
}

void Node::dropActivity() {
    for (const auto& child : children_) child->dropActivity();
    if (!activity_) return;
    stopActions();
    activity_->timers.cancelAll();
    activity_->subscriptions.clear();
    activity_->touchListener = nullptr;
    // Every weak pointer given out so far expires here. A token made later is a new one and does
    // not revive older callbacks.
    activity_->lifeToken = nullptr;
}

std::weak_ptr<void> Node::lifeToken() {
    auto& token = activity().lifeToken;
    if (!token) token = make<bool>();
    return token;
}

void Node::run(Action action, int tag) {
    activity().actions.push_back(make<Activity::Running>(Activity::Running{std::move(action), tag, engine().frame()}));
    wake();
}

void Node::stopActions() {
    if (activity_) activity_->stopWhere([](const auto&) { return true; });
}

// noTag matches too, so passing it stops all the actions that were run without a tag.
void Node::stopAction(int tag) {
    if (activity_) activity_->stopWhere([tag](const auto& running) { return running.tag == tag; });
}

int Node::actionCount() const {
    if (!activity_) return 0;
    return static_cast<int>(
        std::ranges::count_if(activity_->actions, [](const auto& slot) { return slot != nullptr; }));
}

bool Node::isRunning(int tag) const {
    return activity_ &&
           std::ranges::any_of(activity_->actions, [tag](const auto& slot) { return slot && slot->tag == tag; });
}

void Node::advanceActions(float seconds, std::uint64_t frame) {
    auto& actions = activity_->actions;
    // The size is read anew each round, so actions added on the way are met too. One that was run
    // in frame 7 is passed over while `frame` is 7.
    for (std::size_t slot = 0; slot < actions.size(); ++slot) {
        const auto running = actions[slot];
        if (!running || running->runInFrame == frame) continue;
        if (!std::exchange(running->started, true)) running->action->start(*this);
        Action::Step step{seconds, running->stopped};
        // The slot is looked up again because the list may have grown and moved during the call.
        if (running->action->advance(*this, step)) actions[slot] = nullptr;
    }
    std::erase(actions, nullptr);
}

void Node::advanceTimers(float seconds, std::uint64_t frame) {
    if (!activity_->timers.empty()) activity_->timers.advance(seconds, frame);
}

Timers& Node::wakeTimers() {
    Timers& timers = activity().timers;
    wake();
    return timers;
}

void Node::after(std::string_view key, float delay, Callback callback) {
    wakeTimers().after(key, delay, std::move(callback));
}

void Node::every(std::string_view key, float interval, Callback callback) {
    every(key, interval, interval, std::move(callback));
}

void Node::every(std::string_view key, float interval, float firstDelay, Callback callback) {
    wakeTimers().every(key, interval, firstDelay, std::move(callback));
}

void Node::everyFrame(std::string_view key, Callback callback) {
    every(key, 0, std::move(callback));
}

// The key is copied because the view may not outlive this call. The timer is cancelled before
// `then` runs, so `then` may set the same key again without losing its new timer.
void Node::when(std::string_view key, std::function<bool()> condition, Callback then) {
    everyFrame(key, [this, key = std::string(key), condition = std::move(condition), then = std::move(then)] {
        if (!condition()) return;
        cancelTimer(key);
        then();
    });
}

void Node::cancelTimer(std::string_view key) {
    if (activity_) activity_->timers.cancel(key);
}

bool Node::hasTimer(std::string_view key) const {
    return activity_ && activity_->timers.has(key);
}

void Node::listen(std::string_view event, Callback listener) {
    activity().subscriptions.push_back(engine().events().subscribe(event, std::move(listener)));
}

void Node::watch(std::string_view event, Callback listener) {
    // listen gets a copy, so the one run here stays whole even if it makes the node drop its
    // subscriptions.
    listen(event, listener);
    listener();
}

void Node::onTouch(TouchListener listener) {
    activity().touchListener = make<TouchListener>(std::move(listener));
}

Ref<TouchListener> Node::touchListener() const {
    return activity_ ? activity_->touchListener : nullptr;
}

} // namespace qv
