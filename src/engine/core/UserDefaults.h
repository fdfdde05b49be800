#pragma once

#include <string>
#include <string_view>

#include "engine/formats/PropertyList.h"

namespace qv {

class FileSystem;

// A few small settings, kept in one file of the save folder.
class UserDefaults final {
public:
    explicit UserDefaults(FileSystem& files);

    bool boolean(std::string_view key, bool fallback) const;
    std::string text(std::string_view key) const;
    void set(std::string_view key, Value value);

    // Replaces the file in one step: after a failure or a power cut it holds all the old values or all the new ones.
    // Once it returns true, the new ones are on the disk.
    bool flush();

private:
    FileSystem& files;
    std::string path;
    ValueMap values;
};

} // namespace qv
