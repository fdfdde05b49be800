/*
 * Declares the short display forms of counts and of durations in seconds.
 */
#pragma once

#include <cstdint>
#include <string>

namespace qv::CommonUtils {

std::string formatNumber(std::uint64_t count); // "999", "1k", "12m"
std::string formatTime(std::int64_t seconds);  // "01:05:09"

} // namespace qv::CommonUtils
