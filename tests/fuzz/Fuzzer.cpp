/*
 * Holds what the fuzzers share: the entry points that libFuzzer calls, the planting of seeds and
 * helpers to set up a device. libFuzzer calls the initialiser once, which may add a corpus folder
 * to the arguments, and then hands over one input after another, which go to the feed function of
 * the fuzzer linked in.
 */
#include "fuzz/Fuzzer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <fmt/core.h>

#include "BuildSettings.h"
#include "engine/core/Assets.h"
#include "foundation/cipher/Cipher.h"
#include "platform/system/Disk.h"
#include "support/Screen.h"

namespace qv::fuzz {
namespace {

// It lies beside the program, and keeps what earlier runs have found.
std::string plantCorpus(const std::string& program) {
    const std::string folder = program + ".corpus";
    std::filesystem::create_directories(folder);
    const Inputs inputs = seeds();
    require(!inputs.empty(), "there are seeds");
    // Numbered names let a later run write over the seeds instead of adding to them.
    for (int number = 0; const auto& input : inputs) {
        std::ofstream(fmt::format("{}/seed-{}", folder, ++number), std::ios::binary) << input;
    }
    return folder;
}

} // namespace

Inputs bakedFiles(std::string_view folder, std::string_view prefix, std::string_view suffix) {
    Inputs files;
    for (const auto& file : std::filesystem::directory_iterator(installedAssetFolder() + std::string(folder))) {
        const std::string name = file.path().filename();
        if (name.starts_with(prefix) && name.ends_with(suffix)) files.push_back(readDiskFile(file.path()).value());
    }
    return files;
}

Inputs deciphered(Inputs files) {
    for (auto& file : files) file = CommonUtils::decryptBytes(file);
    return files;
}

void setStage(HeadlessDevice& device) {
    Assets& assets = device.engine().assets();
    assets.setSearchPaths({"sound", "data", "particles", "hd"});
    assets.setTextureKey(settings::textureKey);
    test::showEmptyScene(device);
}

void showFrames(HeadlessDevice& device, int frames) {
    // Three frames make 0.75 seconds of game time. Drawing happens once, even for zero frames.
    for (; frames > 0; --frames) device.step(0.25f);
    device.engine().draw();
}

void require(bool holds, std::string_view what) {
    if (holds) return;
    fmt::print(stderr, "It is not true that {}\n", what);
    // Aborting makes libFuzzer report the input as a crash, and unlike an assert it does not
    // vanish in release builds.
    std::abort();
}

} // namespace qv::fuzz

// Given neither a corpus nor an input to replay, the fuzzer starts from its seeds.
extern "C" int LLVMFuzzerInitialize(int* count, char*** words) {
    // Static, because libFuzzer goes on using the argument array and its strings after this
    // function returns.
    static std::vector<char*> arguments(*words, *words + *count);
    // Any word after the program's name that does not begin with a dash is a corpus or an input,
    // and the arguments then stay untouched.
    if (std::any_of(arguments.begin() + 1, arguments.end(), [](const char* word) { return *word != '-'; })) return 0;
    static std::string corpus = qv::fuzz::plantCorpus(arguments.front());
    // The closing null pointer is not counted: a program name and one option become three
    // arguments, followed by the null.
    arguments.insert(arguments.end(), {corpus.data(), nullptr});
    *words = arguments.data();
    ++*count;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    qv::fuzz::feed({bytes, size});
    return 0;
}
