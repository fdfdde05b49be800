#include "foundation/text/LocalLanguage.h"

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"

namespace qv {

LocalLanguage::LocalLanguage() {
    const auto xml = engine().assets().read(isChinese() ? "localized/zh/string.plist" : "localized/en/string.plist");
    if (auto parsed = parsePropertyList(xml.value_or(""))) table = std::move(*parsed);
}

LocalLanguage& LocalLanguage::getInstance() {
    return engine().service<LocalLanguage>();
}

bool LocalLanguage::isChinese() {
    return engine().platform().language == "zh";
}

std::string LocalLanguage::localizedString(std::string_view key) const {
    const auto& text = lookUp(table, key);
    return text.isNull() ? std::string(key) : text.asString();
}

std::string fillPlaceholders(const std::string& text, fmt::printf_args values) {
    try {
        return fmt::vsprintf(text, values);
    } catch (const fmt::format_error&) {
        return text;
    }
}

std::string localized(std::string_view key) {
    return LocalLanguage::getInstance().localizedString(key);
}

} // namespace qv
