#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace qv {

// Named events without a payload. Nodes subscribe through Node::listen.
class Events final {
public:
    // The listener is heard for as long as this is kept.
    using Subscription = Ref<Callback>;

    [[nodiscard]] Subscription subscribe(std::string_view name, Callback listener);
    void dispatch(std::string_view name);

private:
    std::map<std::string, std::vector<std::weak_ptr<Callback>>, std::less<>> listeners;
};

} // namespace qv
