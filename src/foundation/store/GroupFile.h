#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/formats/PropertyList.h"

namespace qv {

class FileSystem;
class UserDefaults;

// One group of the store on the disk: a property list, and the MD5 token in the user defaults that vouches for it.
class GroupFile final {
public:
    GroupFile(std::string_view group, FileSystem& files, UserDefaults& defaults);

    static std::string tokenOf(std::string_view bytes);

    // Empty when there is no file that the token vouches for.
    ValueMap read();
    // True once the group is on the disk as it was meant to become. After a failure, or a crash or a power cut at any
    // moment, it reads either as it was or as it was meant to become.
    bool write(const ValueMap& values);

    struct Write {
        GroupFile& file;
        const ValueMap& values;
    };
    // Writes several groups, each at most once and as `write` does, for the cost of one write of the tokens. Says which
    // were written.
    static std::vector<bool> writeEach(std::span<const Write> writes);

private:
    std::string draftPath() const { return path + ".tmp"; }
    std::optional<ValueMap> readIfVouchedFor(const std::string& candidate) const;
    bool finishRename();
    bool setRejectedFileAside();
    struct Draft {
        GroupFile& file;
        std::string token; // that vouches for it
        std::size_t write;
    };

    // The token that vouches for the draft, once it is on the disk.
    std::optional<std::string> writeDraft(const ValueMap& values);
    static bool replaceTokens(const std::vector<Draft>& drafts);

    FileSystem& files;
    UserDefaults& defaults;
    std::string tokenKey;
    std::string path;
    bool renamePending = false; // the token vouches for the draft, which has yet to replace the file
    bool fileRejected = false;  // the file was not trusted, and has yet to be set aside
};

} // namespace qv
