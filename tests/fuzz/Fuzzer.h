#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/HeadlessDevice.h"

namespace qv::fuzz {

using Inputs = std::vector<std::string>;

// Each fuzzer defines these two. Inputs are plain text where the game reads it enciphered, as the cipher would turn
// every mutation into noise.
Inputs seeds();
void feed(std::string_view input);

// The baked files of a folder whose names begin and end like this.
Inputs bakedFiles(std::string_view folder, std::string_view prefix, std::string_view suffix);
Inputs deciphered(Inputs files);

// Leaves an empty scene on the stage, and lets the device find the assets.
void setStage(HeadlessDevice& device);
// A few long frames, of which the last is drawn.
void showFrames(HeadlessDevice& device, int frames = 3);

void require(bool holds, std::string_view what);

} // namespace qv::fuzz
