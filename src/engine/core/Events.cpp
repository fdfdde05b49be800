/*
 * Keeps listeners by name through weak references, so dropping a subscription is all it takes to
 * fall silent.
 */
#include "engine/core/Events.h"

namespace qv {

Events::Subscription Events::subscribe(std::string_view name, Callback listener) {
    auto& list = listeners[std::string(name)];
    std::erase_if(list, [](const auto& entry) { return entry.expired(); });
    auto subscription = make<Callback>(std::move(listener));
    list.push_back(subscription);
    return subscription;
}

void Events::dispatch(std::string_view name) {
    const auto found = listeners.find(name);
    if (found == listeners.end()) return;
    const auto snapshot = found->second; // listeners may come and go while we call them
    for (const auto& entry : snapshot) {
        // The lock fails for a listener dropped earlier in this dispatch, and keeps the others
        // alive through their own call.
        if (const auto listener = entry.lock()) (*listener)();
    }
}

} // namespace qv
