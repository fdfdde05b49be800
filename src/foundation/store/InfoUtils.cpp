/*
 * Keeps each group of values in memory and writes the whole group to its file on a change. A group
 * is read from disk when first asked for; after that, reads are answered from memory. String calls
 * encrypt on the way in and decrypt on the way out, while value calls pass the value as it is.
 */
#include "foundation/store/InfoUtils.h"

#include "engine/core/Engine.h"
#include "foundation/cipher/Cipher.h"

namespace qv {
namespace {

FileSystem& files() {
    return engine().platform().files;
}

bool save(InfoUtils::Info& info) {
    return info.file.write(info.valueMap);
}

} // namespace

InfoUtils& InfoUtils::getInstance() {
    return engine().service<InfoUtils>();
}

Value InfoUtils::valueForKey(std::string_view group, std::string_view key) {
    return lookUp(getInfo(group).valueMap, key);
}

std::string InfoUtils::stringForKey(std::string_view group, std::string_view key) {
    return CommonUtils::decrypt(valueForKey(group, key).asString());
}

bool InfoUtils::setValueForKey(std::string_view group, std::string_view key, Value value) {
    auto& info = getInfo(group);
    info.valueMap.insert_or_assign(std::string(key), std::move(value));
    return save(info);
}

bool InfoUtils::setStringForKey(std::string_view group, std::string_view key, std::string_view text) {
    return setValueForKey(group, key, CommonUtils::encrypt(text));
}

bool InfoUtils::commitValueForKey(std::string_view group, std::string_view key, Value value) {
    auto& info = getInfo(group);
    const auto [entry, isNew] = info.valueMap.try_emplace(std::string(key));
    // After the swap `value` holds the old content, or null for a new key. If the save fails, a
    // change from 100 to 80 is swapped back to 100, and a new key is erased, so that it does not
    // linger as a null.
    std::swap(entry->second, value);
    if (save(info)) return true;
    std::swap(entry->second, value);
    if (isNew) info.valueMap.erase(entry);
    return false;
}

InfoUtils::Info& InfoUtils::getInfo(std::string_view group) {
    if (const auto found = infos.find(group); found != infos.end()) return found->second;
    // Map entries do not move when others are added, so the returned reference stays valid as more
    // groups are loaded.
    auto& info = infos.emplace(group, Info{{group, files(), engine().userDefaults()}}).first->second;
    info.valueMap = info.file.read();
    return info;
}

std::string InfoUtils::getInfoToken(const std::string& filePath) {
    return GroupFile::tokenOf(files().read(filePath).value_or(""));
}

} // namespace qv
