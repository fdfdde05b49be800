#pragma once

#include "engine/core/Engine.h"

// The three shapes that the host's methods have. One that the host lacks is skipped.
namespace qv {

inline void tellHost(std::string_view method) {
    engine().platform().host.call(method, "()V");
}

inline void tellHost(std::string_view method, std::string_view text) {
    engine().platform().host.call(method, "(Ljava/lang/String;)V", text);
}

inline std::optional<std::string> askHost(std::string_view method) {
    return engine().platform().host.call(method, "()Ljava/lang/String;");
}

} // namespace qv
