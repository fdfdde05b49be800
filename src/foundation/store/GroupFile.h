#pragma once

#include <string>
#include <string_view>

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

private:
    std::string draftPath() const { return path + ".tmp"; }
    std::optional<ValueMap> readIfVouchedFor(const std::string& candidate) const;
    bool finishRename();
    bool setRejectedFileAside();
    bool replaceToken(std::string token);

    FileSystem& files;
    UserDefaults& defaults;
    std::string tokenKey;
    std::string path;
    bool renamePending = false; // the token vouches for the draft, which has yet to replace the file
    bool fileRejected = false;  // the file was not trusted, and has yet to be set aside
};

} // namespace qv
