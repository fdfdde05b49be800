#include "data/progress/DeferredSave.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/nodes/Layer.h"
#include "foundation/store/InfoUtils.h"

namespace qv {
namespace {

// By the keys of their timers. One whose scene went away before its frame goes out with the next.
struct WaitingSaves {
    using Waiting = std::pair<std::string, DeferredSave>;
    std::vector<Waiting> saves;
};

void writeWaitingSaves() {
    const auto saves = std::exchange(engine().service<WaitingSaves>().saves, {});
    if (saves.empty()) return; // the timer of another save wrote them all
    std::vector<InfoUtils::Change> changes;
    for (const auto& [timerKey, save] : saves) changes.push_back({save.stored.group, save.stored.key, save.value()});
    const auto written = InfoUtils::getInstance().setValuesForKeys(std::move(changes));
    for (std::size_t at = 0; at < saves.size(); ++at) {
        if (written[at]) saves[at].second.announce();
    }
}

} // namespace

void saveNextFrame(std::string_view timerKey, DeferredSave save) {
    auto& saves = engine().service<WaitingSaves>().saves;
    const auto found = std::ranges::find(saves, timerKey, &WaitingSaves::Waiting::first);
    if (found == saves.end()) {
        saves.emplace_back(timerKey, std::move(save));
    } else {
        found->second = std::move(save);
    }
    Scene* scene = engine().runningScene();
    if (!scene) return writeWaitingSaves();
    scene->after(timerKey, 0, writeWaitingSaves);
}

} // namespace qv
