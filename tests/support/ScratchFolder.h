/*
 * Gives a test real files to write and read by name, relative to a folder of its own.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qv::test {

// An empty folder on the real disk, which goes with all that is in it.
class ScratchFolder final {
public:
    ScratchFolder() {
        // A string of its own, because mkdtemp writes the final name into it.
        std::string pattern = std::filesystem::temp_directory_path() / "qualbering-XXXXXX";
        path = mkdtemp(pattern.data());
    }
    // A copy would remove the same folder a second time, under the other's feet.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    void write(const std::string& name, std::string_view bytes) const {
        // The name may contain folders, which are made first.
        std::filesystem::create_directories((path / name).parent_path());
        std::ofstream(path / name, std::ios::binary) << bytes;
    }

    std::string read(const std::string& name) const {
        std::ostringstream bytes;
        // A missing file reads as an empty string, just like an empty one.
        bytes << std::ifstream(path / name, std::ios::binary).rdbuf();
        return bytes.str();
    }

    std::filesystem::path path;
};

} // namespace qv::test
