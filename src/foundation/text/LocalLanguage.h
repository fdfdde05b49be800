#pragma once

#include <string>
#include <string_view>

#include <fmt/printf.h>

#include "engine/formats/PropertyList.h"

namespace qv {

// The string table through which every displayed word passes: Chinese on a Chinese device, else English.
class LocalLanguage final {
public:
    LocalLanguage();
    static LocalLanguage& getInstance();
    static bool isChinese();

    // The key itself when the table lacks it.
    std::string localizedString(std::string_view key) const;

private:
    ValueMap table;
};

// printf-style and type-safe. A text whose placeholders do not suit the values comes back as it stands.
std::string fillPlaceholders(const std::string& text, fmt::printf_args values);

std::string localized(std::string_view key);

template <class... Values>
std::string localized(std::string_view key, const Values&... values) {
    return fillPlaceholders(localized(key), fmt::make_printf_args(values...));
}

} // namespace qv
