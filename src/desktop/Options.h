#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/core/Geometry.h"

namespace qv {

struct Options {
    std::optional<Size> frame;
    std::string language;
    std::string saveFolder;
    std::string server;
};

// Answers with an exit status when there is nothing more to do: after the help, the version or a mistake.
std::variant<Options, int> parseOptions(int argc, char** argv);

} // namespace qv
