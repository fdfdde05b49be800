#pragma once

// The rules for tall screens, in points.
namespace qv::CommonUtils {

inline constexpr float normalDesignHeight = 1366;
inline constexpr float tallDesignHeight = 1663;

bool designiPhoneX(); // whether the screen is tall
float designMarginTop();
constexpr float designMarginBottom() {
    return 0;
}

} // namespace qv::CommonUtils
