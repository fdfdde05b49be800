#include "engine/core/Engine.h"

#include <atomic>
#include <mutex>

#include "engine/core/Application.h"
#include "engine/core/Assets.h"
#include "engine/core/UserDefaults.h"
#include "engine/nodes/Layer.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontBook.h"

namespace qv {
namespace {

thread_local Engine* currentEngine = nullptr;

} // namespace

// Other threads hold the mailbox, not the engine, so what they post after the engine has gone is simply never read.
class Engine::Mailbox final {
public:
    void post(Callback function) {
        const std::lock_guard lock(mutex);
        letters.push_back(std::move(function));
    }

    std::vector<Callback> collect() {
        const std::lock_guard lock(mutex);
        return std::exchange(letters, {});
    }

private:
    std::mutex mutex;
    std::vector<Callback> letters;
};

Engine& engine() {
    return *currentEngine;
}

Engine::Engine(Platform platform)
    : platform_(std::move(platform)),
      assets_(std::make_unique<Assets>(platform_.files, platform_.log)),
      fonts_(std::make_unique<FontBook>(platform_.fonts)),
      userDefaults_(std::make_unique<UserDefaults>(platform_.files)),
      drawList(std::make_unique<DrawList>()),
      mailbox(make<Mailbox>()),
      windowSize_(frameSize()) {
    makeCurrent();
    platform_.host.setListener([this, mailbox = mailbox](std::string_view callback) {
        mailbox->post([this, name = std::string(callback)] {
            if (hostListener) hostListener(name);
        });
    });
}

// Nodes go first, while the services that they speak to on their way out are still there.
Engine::~Engine() {
    Engine* const other = currentEngine == this ? nullptr : currentEngine;
    makeCurrent();
    if (scene_) scene_->leaveTree();
    scene_ = nullptr;
    if (nextScene) nextScene->leaveTree();
    nextScene = nullptr;
    mailbox->collect();
    awaitedReplies.clear();
    timers_.cancelAll();
    removedNodes.clear();
    application = nullptr;
    services.clear();
    currentEngine = other;
}

void Engine::makeCurrent() {
    currentEngine = this;
}

std::size_t Engine::newServiceSlot() {
    static std::atomic<std::size_t> slots = 0;
    return slots++;
}

bool Engine::launch(std::unique_ptr<Application> game) {
    application = std::move(game);
    return application->launch();
}

void Engine::enterBackground() {
    touches_.cancel();
    if (application) application->enterBackground();
}

void Engine::enterForeground() {
    if (application) application->enterForeground();
}

bool Engine::openWindow(std::string_view title) {
    return platform_.display.openWindow(title, application ? application->surfaceAttributes() : SurfaceAttributes{});
}

void Engine::setDesignHeight(float points) {
    windowSize_ = {frameSize().width * points / frameSize().height, points};
}

void Engine::replaceScene(Ref<Scene> scene) {
    if (nextScene) nextScene->leaveTree();
    nextScene = std::move(scene);
}

void Engine::changeScene() {
    touches_.cancel();
    if (scene_) scene_->leaveTree();
    scene_ = std::exchange(nextScene, nullptr);
    scene_->enter();
    scene_->finishEntry();
}

void Engine::update(float seconds) {
    if (!animating_) return;
    ++frame_;
    time_ += seconds;
    for (const auto& function : mailbox->collect()) function();
    advanceNodes(seconds);
    timers_.advance(seconds, frame_);
    if (nextScene) changeScene();
    while (!removedNodes.empty()) std::exchange(removedNodes, {});
}

// All actions move before any timer fires, so that a timer which waits for actions sees them end in the same frame.
// Callbacks append to the list and empty its slots as we go; the gaps are closed afterwards.
void Engine::advanceNodes(float seconds) {
    for (std::size_t slot = 0; slot < activeNodes.size(); ++slot) {
        if (activeNodes[slot]) activeNodes[slot]->advanceActions(seconds, frame_);
    }
    for (std::size_t slot = 0; slot < activeNodes.size(); ++slot) {
        if (activeNodes[slot]) activeNodes[slot]->advanceTimers(seconds, frame_);
    }
    int kept = 0;
    for (Node* node : activeNodes) {
        if (!node) continue;
        node->activeSlot = node->hasWork() ? kept++ : Node::inactive;
        if (node->activeSlot != Node::inactive) activeNodes[node->activeSlot] = node;
    }
    activeNodes.resize(kept);
}

const DrawList& Engine::draw() {
    drawList->reset(windowSize_, platform_.display.drawableSize().height / windowSize_.height);
    if (scene_) scene_->render(*drawList, {});
    return *drawList;
}

void Engine::post(Callback function) {
    mailbox->post(std::move(function));
}

// The handler may hold nodes, so it stays on this thread and only its number travels.
void Engine::send(HttpRequest request, std::function<void(const HttpReply&)> onReply) {
    const auto id = ++requestsSent;
    awaitedReplies[id] = std::move(onReply);
    platform_.http.post(std::move(request), [this, id, mailbox = mailbox](HttpReply reply) {
        mailbox->post([this, id, reply = std::move(reply)] { awaitedReplies.extract(id).mapped()(reply); });
    });
}

void Engine::onHostCallback(Host::Listener listener) {
    hostListener = std::move(listener);
}

void Engine::setTypingTarget(TypingTarget* target) {
    typingTarget_ = target;
    platform_.display.setTextInput(target != nullptr);
}

} // namespace qv
