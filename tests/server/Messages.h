/*
 * Builds the requests that the server tests send and gives them a place for a database.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "foundation/cipher/Cipher.h"

namespace qv {

inline std::string bodyOf(std::string_view json) {
    // The cipher text is not escaped, so a plus sign in it reaches the server as it is.
    return "data=" + CommonUtils::encrypt(json);
}

inline std::string resultsJson(std::string_view did, std::string_view levels, std::string_view scores,
                               std::string_view stars) {
    // The values go in without escaping, so a quote would break the JSON.
    return fmt::format(R"({{"did":"{}","gcid":"","levels":"{}","scores":"{}","stars":"{}"}})", did, levels, scores,
                       stars);
}

// A database path in a folder that goes away with the test.
class ScratchDatabase final {
public:
    ScratchDatabase() { folder = mkdtemp(folder.data()); }
    ~ScratchDatabase() { std::filesystem::remove_all(folder); }
    std::string path() const { return folder + "/server.db"; }

private:
    // The six X are replaced in place by mkdtemp, so they must stay last.
    std::string folder = std::filesystem::temp_directory_path() / "qualbering-XXXXXX";
};

} // namespace qv
