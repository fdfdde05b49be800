#pragma once

#include "engine/core/Platform.h"

namespace qv {

// The phone's host: the static methods of its Java utility class, and the native callbacks of its activity.
// Every method counts as missing until a Java virtual machine has loaded this library.
class JniHost final : public Host {
public:
    ~JniHost() override { setListener({}); }

    std::optional<std::string> call(std::string_view method, std::string_view signature,
                                    std::string_view argument = {}) override;
    void setListener(Listener listener) override;
};

} // namespace qv
