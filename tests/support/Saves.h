#pragma once

#include <ctime>
#include <filesystem>

#include "platform/headless/HeadlessDevice.h"
#include "platform/system/Disk.h"

namespace qv::test {

// Restarts the device, at the real time, on a copy of a real save folder, which stays as it is and may be in use.
inline void restartOnCopyOf(const std::filesystem::path& folder, HeadlessDevice& device) {
    device.files.contents.clear();
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (auto bytes = readDiskFile(file.path()))
            device.files.contents[device.files.saveFolder() + file.path().filename().string()] = std::move(*bytes);
    }
    device.restart();
    device.clock.wallAtStart = std::time(nullptr);
}

} // namespace qv::test
