/*
 * Loads the settings once at construction, leaving them empty when the file is missing or does not
 * parse, and answers and changes them in memory until flush writes the whole map to a draft and
 * renames that over the old file.
 */
#include "engine/core/UserDefaults.h"

#include "engine/core/Platform.h"

namespace qv {

UserDefaults::UserDefaults(FileSystem& files) : files(files), path(files.saveFolder() + "UserDefaults.plist") {
    if (const auto bytes = files.read(path)) {
        if (auto stored = parsePropertyList(*bytes)) values = std::move(*stored);
    }
}

bool UserDefaults::boolean(std::string_view key, bool fallback) const {
    // The fallback serves an absent key only; a stored value that is not a bool gives false.
    const Value& value = lookUp(values, key);
    return value.isNull() ? fallback : value.asBool();
}

std::string UserDefaults::text(std::string_view key) const {
    return lookUp(values, key).asString();
}

void UserDefaults::set(std::string_view key, Value value) {
    values.insert_or_assign(std::string(key), std::move(value));
}

bool UserDefaults::flush() {
    const std::string draft = path + ".tmp";
    if (!files.write(draft, writePropertyList(values)) || !files.rename(draft, path)) return false;
    files.syncSaveFolder();
    return true;
}

} // namespace qv
