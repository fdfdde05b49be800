#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace qv::bake {

// What the {placeholders} of one member of a family stand for.
struct Placeholders {
    std::map<std::string, std::string, std::less<>> values; // these may hold placeholders themselves
    int frame = 1;
    int frames = 1;

    // Inner braces go first. Those of a style sheet stay.
    Result<std::string> expand(std::string_view text, int depth = 0) const;
};

} // namespace qv::bake
