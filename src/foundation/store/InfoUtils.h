#pragma once

#include <map>
#include <string>
#include <string_view>

#include "foundation/store/GroupFile.h"

namespace qv {

// The store of all the player's progress: named groups of keys, each group one property-list file that the MD5 token
// in the user defaults vouches for. Every set writes its group at once, and atomically.
class InfoUtils final {
public:
    struct Info {
        GroupFile file;
        ValueMap valueMap;
    };

    static InfoUtils& getInstance();

    // A copy of the stored value; the null value when the key is absent.
    Value valueForKey(std::string_view group, std::string_view key);
    std::string stringForKey(std::string_view group, std::string_view key);

    // False when the group could not be written. The value then stays in memory and goes out with the next write.
    bool setValueForKey(std::string_view group, std::string_view key, Value value);
    bool setStringForKey(std::string_view group, std::string_view key, std::string_view text);

    // For payments and claims, which must not count unless they are saved: a failed write changes nothing.
    bool commitValueForKey(std::string_view group, std::string_view key, Value value);

    Info& getInfo(std::string_view group);
    static std::string getInfoToken(const std::string& filePath);

private:
    std::map<std::string, Info, std::less<>> infos;
};

} // namespace qv
