#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Events.h"
#include "engine/core/Platform.h"
#include "engine/core/Ref.h"
#include "engine/core/Timers.h"
#include "engine/core/Touch.h"

namespace qv {

class Application;
class Assets;
class FontBook;
class Node;
class Scene;
class TypingTarget;
class UserDefaults;

// One running game: its scene, its frame loop and everything that lasts as long as it does. The platform makes it,
// feeds it input and calls update and draw once a frame. Nothing but post may be called from another thread.
class Engine final {
public:
    explicit Engine(Platform platform);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // A new engine is its thread's current one. Only a thread that runs several has to choose.
    void makeCurrent();

    // The life cycle, as the platform drives it.
    bool launch(std::unique_ptr<Application> game);
    void enterBackground();
    void enterForeground();
    void update(float seconds);
    const DrawList& draw();

    // Asks the platform to end the program with this message.
    void fail(std::string reason) { failure_ = std::move(reason); }
    const std::string& failure() const { return failure_; }

    bool openWindow(std::string_view title);
    Size frameSize() const { return platform_.display.frameSize(); }
    // Fixed height: the window is this many points high, and as wide as the frame's shape makes it.
    void setDesignHeight(float points);
    Size windowSize() const { return windowSize_; }

    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    float frameInterval() const { return frameInterval_; }
    void setAnimating(bool on) { animating_ = on; }
    bool animating() const { return animating_; }
    std::uint64_t frame() const { return frame_; }
    double time() const { return time_; } // the seconds of all frames so far

    // The scene takes the stage between two frames.
    void replaceScene(Ref<Scene> scene);
    Scene* runningScene() const { return scene_.get(); }
    bool isChangingScene() const { return nextScene != nullptr; }

    // Runs the function on the main thread at the start of the next frame.
    void post(Callback function);
    // Replies and host callbacks arrive on the main thread.
    void send(HttpRequest request, std::function<void(const HttpReply&)> onReply);
    void onHostCallback(Host::Listener listener);

    void setTypingTarget(TypingTarget* target);
    TypingTarget* typingTarget() const { return typingTarget_; }

    const Platform& platform() const { return platform_; }
    Assets& assets() { return *assets_; }
    FontBook& fonts() { return *fonts_; }
    UserDefaults& userDefaults() { return *userDefaults_; }
    Events& events() { return events_; }
    Touches& touches() { return touches_; }
    Timers& timers() { return timers_; } // the application's own, which outlast every scene

    // The one T of this game, made on first use. Services keep the game free of global state.
    template <class T>
    T& service() {
        static const std::size_t slot = newServiceSlot();
        if (slot >= services.size()) services.resize(slot + 1);
        if (!services[slot]) {
            Ref<T> made(new T); // its constructor may ask for other services
            services[slot] = std::move(made);
        }
        return *static_cast<T*>(services[slot].get());
    }

private:
    friend class Node;
    class Mailbox;

    static std::size_t newServiceSlot();
    void changeScene();
    void advanceNodes(float seconds);

    Platform platform_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<FontBook> fonts_;
    std::unique_ptr<UserDefaults> userDefaults_;
    std::unique_ptr<DrawList> drawList;
    std::unique_ptr<Application> application;
    Ref<Mailbox> mailbox;
    std::vector<Ref<void>> services;
    Events events_;
    Touches touches_;
    Timers timers_;
    std::map<std::uint64_t, std::function<void(const HttpReply&)>> awaitedReplies;
    std::uint64_t requestsSent = 0;
    Host::Listener hostListener;
    TypingTarget* typingTarget_ = nullptr;

    Ref<Scene> scene_;
    Ref<Scene> nextScene;
    std::vector<Node*> activeNodes;      // on stage with an action or a timer: the only nodes that an update visits
    std::vector<Ref<Node>> removedNodes; // kept alive until the frame ends

    Size windowSize_;
    float frameInterval_ = 1.f / 60;
    bool animating_ = true;
    std::uint64_t frame_ = 0;
    double time_ = 0;
    std::string failure_;
};

// The current engine of this thread.
Engine& engine();

} // namespace qv
