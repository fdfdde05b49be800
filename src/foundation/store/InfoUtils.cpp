#include "foundation/store/InfoUtils.h"

#include <array>

#include <fmt/format.h>
#include <mbedtls/md5.h>

#include "engine/core/Engine.h"
#include "engine/core/UserDefaults.h"
#include "foundation/cipher/Cipher.h"

// A group's file and its token cannot change in one step, so a write takes three: the new contents go to a draft, the
// token is replaced, and the draft is renamed. The token decides. Before it changes, the old file is the valid one;
// after, the draft is, and whoever finds it there finishes the rename.
namespace qv {
namespace {

using Info = InfoUtils::Info;

FileSystem& files() {
    return engine().platform().files;
}

std::string draftPath(const Info& info) {
    return info.filePath + ".tmp";
}

std::string tokenOf(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    mbedtls_md5_ret(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

bool readIfVouchedFor(Info& info, const std::string& path) {
    const auto bytes = files().read(path);
    if (!bytes || tokenOf(*bytes) != engine().userDefaults().text(info.tokenKey)) return false;
    auto values = parsePropertyList(*bytes);
    if (values) info.valueMap = std::move(*values);
    return static_cast<bool>(values);
}

bool finishRename(Info& info) {
    if (info.renamePending && files().rename(draftPath(info), info.filePath)) info.renamePending = false;
    return !info.renamePending;
}

// What the game will not read may still be somebody's only copy of their progress.
bool setRejectedFileAside(Info& info) {
    if (!info.fileRejected) return true;
    auto path = info.filePath + ".rejected";
    for (int copy = 2; files().exists(path); ++copy) path = fmt::format("{}.rejected-{}", info.filePath, copy);
    info.fileRejected = files().exists(info.filePath) && !files().rename(info.filePath, path);
    return !info.fileRejected;
}

Info load(std::string_view group) {
    Info info;
    info.tokenKey = fmt::format("QualberingInfo{}", group);
    info.filePath = files().saveFolder() + info.tokenKey + ".plist";
    if (readIfVouchedFor(info, info.filePath)) return info;

    info.renamePending = readIfVouchedFor(info, draftPath(info));
    info.fileRejected = !info.renamePending && files().exists(info.filePath);
    finishRename(info);
    return info;
}

bool replaceToken(const Info& info, std::string token) {
    auto& defaults = engine().userDefaults();
    auto oldToken = defaults.text(info.tokenKey);
    defaults.set(info.tokenKey, std::move(token));
    if (defaults.flush()) return true;
    defaults.set(info.tokenKey, std::move(oldToken)); // or some later flush would disown the old file
    return false;
}

bool save(Info& info) {
    if (!finishRename(info) || !setRejectedFileAside(info)) return false;
    const auto bytes = writePropertyList(info.valueMap);
    if (!files().write(draftPath(info), bytes) || !replaceToken(info, tokenOf(bytes))) return false;
    info.renamePending = true;
    finishRename(info);
    return true;
}

} // namespace

InfoUtils& InfoUtils::getInstance() {
    return engine().service<InfoUtils>();
}

const Value& InfoUtils::valueForKey(std::string_view group, std::string_view key) {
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
    std::swap(entry->second, value);
    if (save(info)) return true;
    std::swap(entry->second, value);
    if (isNew) info.valueMap.erase(entry);
    return false;
}

InfoUtils::Info& InfoUtils::getInfo(std::string_view group) {
    const auto found = infos.find(group);
    return found != infos.end() ? found->second : infos.emplace(group, load(group)).first->second;
}

std::string InfoUtils::getInfoToken(const std::string& filePath) {
    return tokenOf(files().read(filePath).value_or(""));
}

} // namespace qv
