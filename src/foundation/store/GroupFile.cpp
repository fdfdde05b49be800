#include "foundation/store/GroupFile.h"

#include <array>

#include <fmt/format.h>
#include <mbedtls/md5.h>

#include "engine/core/Platform.h"
#include "engine/core/UserDefaults.h"

// A group's file and its token cannot change in one step, so a write takes three: the new contents go to a draft, the
// token is replaced, and the draft is renamed. The token decides. Before it changes, the old file is the valid one;
// after, the draft is, and whoever finds it there finishes the rename.
//
// So the draft is on the disk before the token changes, and the token before the rename can be: otherwise a power cut
// could leave a token that vouches for neither file. That is three syncs: the draft's, the user defaults' and the
// save folder's, which the user defaults make as they flush. The rename needs none of its own, since until the disk
// has it the draft is still there, and vouched for.
namespace qv {

GroupFile::GroupFile(std::string_view group, FileSystem& files, UserDefaults& defaults)
    : files(files),
      defaults(defaults),
      tokenKey(fmt::format("QualberingInfo{}", group)),
      path(files.saveFolder() + tokenKey + ".plist") {}

std::string GroupFile::tokenOf(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    mbedtls_md5_ret(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

ValueMap GroupFile::read() {
    if (auto values = readIfVouchedFor(path)) return std::move(*values);

    auto draft = readIfVouchedFor(draftPath());
    renamePending = draft.has_value();
    fileRejected = !renamePending && files.exists(path);
    if (renamePending) files.syncSaveFolder(); // the game may have stopped before the token reached the disk
    finishRename();
    return std::move(draft).value_or(ValueMap());
}

bool GroupFile::write(const ValueMap& values) {
    if (!finishRename() || !setRejectedFileAside()) return false;
    const auto bytes = writePropertyList(values);
    if (!files.write(draftPath(), bytes) || !replaceToken(tokenOf(bytes))) return false;
    renamePending = true;
    finishRename();
    return true;
}

std::optional<ValueMap> GroupFile::readIfVouchedFor(const std::string& candidate) const {
    const auto bytes = files.read(candidate);
    if (!bytes || tokenOf(*bytes) != defaults.text(tokenKey)) return std::nullopt;
    auto values = parsePropertyList(*bytes);
    return values ? std::optional(std::move(*values)) : std::nullopt;
}

bool GroupFile::finishRename() {
    if (renamePending && files.rename(draftPath(), path)) renamePending = false;
    return !renamePending;
}

// What the game will not read may still be somebody's only copy of their progress.
bool GroupFile::setRejectedFileAside() {
    if (!fileRejected) return true;
    auto aside = path + ".rejected";
    for (int copy = 2; files.exists(aside); ++copy) aside = fmt::format("{}.rejected-{}", path, copy);
    fileRejected = files.exists(path) && !files.rename(path, aside);
    return !fileRejected;
}

bool GroupFile::replaceToken(std::string token) {
    auto oldToken = defaults.text(tokenKey);
    defaults.set(tokenKey, std::move(token));
    if (defaults.flush()) return true;
    defaults.set(tokenKey, std::move(oldToken)); // or some later flush would disown the old file
    return false;
}

} // namespace qv
