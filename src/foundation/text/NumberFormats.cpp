/*
 * Turns counts and durations into short display strings by integer division, so 1999 shows as 1k.
 */
#include "foundation/text/NumberFormats.h"

#include <fmt/format.h>

namespace qv::CommonUtils {

std::string formatNumber(std::uint64_t count) {
    for (const char* suffix : {"", "k", "m", "b", "t"}) {
        if (count < 1000) return fmt::format("{}{}", count, suffix);
        count /= 1000;
    }
    // Reached from 1000t upwards, when no suffix is left.
    return "...";
}

std::string formatTime(std::int64_t seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

} // namespace qv::CommonUtils
