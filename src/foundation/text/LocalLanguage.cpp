/*
 * Loads one property list of texts, chosen by the platform's language when the object is built,
 * and answers look-ups from it. The free functions reach that table through the engine's service
 * and can then fill in printf-style placeholders. A key without a text comes back as itself, so
 * after a failed load the screens show raw keys.
 */
#include "foundation/text/LocalLanguage.h"

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"

namespace qv {

LocalLanguage::LocalLanguage() {
    const std::string_view file = isChinese() ? "localized/zh/string.plist" : "localized/en/string.plist";
    const auto xml = engine().assets().read(file);
    if (!xml) return; // already reported
    if (auto parsed = parsePropertyList(*xml)) {
        table = std::move(*parsed);
    } else {
        engine().platform().log.badAsset(file, parsed.failure().reason);
    }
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
