/*
 * Turns the command line into Options. Defaults for the language and the save folder come from the
 * environment first, and CLI11 then overwrites them with whatever was given and passed its check.
 * Only a successful parse reaches the end, where the size is converted and slashes are trimmed
 * from the server's address.
 */
#include "desktop/Options.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "BuildSettings.h"
#include "engine/formats/Reading.h"

namespace qv {
namespace {

constexpr int shortestSide = 200;
constexpr int longestSide = 8192;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string localeLanguage() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable that is not empty decides alone: LANGUAGE=de with LANG=zh_CN gives
        // "en".
        if (const auto locale = environment(name); !locale.empty()) return locale.starts_with("zh") ? "zh" : "en";
    }
    return "en";
}

std::string dataFolder() {
    // A relative path is passed over, as it would change with the working directory.
    if (const auto data = environment("XDG_DATA_HOME"); data.starts_with('/')) return data + "/qualbering";
    const auto home = environment("HOME");
    return home.empty() ? "" : home + "/.local/share/qualbering";
}

std::optional<Size> parseSize(std::string_view text) {
    const auto cross = text.find('x');
    if (cross == text.npos) return std::nullopt;
    // A side that is not a number becomes 0 and fails the range check below.
    const int width = parseNumber<int>(text.substr(0, cross)).value_or(0);
    const int height = parseNumber<int>(text.substr(cross + 1)).value_or(0);
    // Both sides must fit: 768x1663 passes, 100x900 and 900x9000 do not.
    if (std::min(width, height) < shortestSide || std::max(width, height) > longestSide) return std::nullopt;
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

// CLI11 takes an empty answer as approval and any other text as the error to show.
std::string checkSize(const std::string& text) {
    if (parseSize(text)) return "";
    return fmt::format("\"{}\" is not WIDTHxHEIGHT, each from {} to {}", text, shortestSide, longestSide);
}

std::string checkAddress(const std::string& text) {
    if (text.starts_with("http://") || text.starts_with("https://")) return "";
    return fmt::format("\"{}\" does not begin with http:// or https://", text);
}

} // namespace

std::variant<Options, int> parseOptions(int argc, char** argv) {
    Options options{.language = localeLanguage(), .saveFolder = dataFolder()};
    std::string size;

    CLI::App app("Qualbering, an undersea match-3 game. The mouse is your finger.", "qualbering");
    app.add_option("--size", size, "The phone's frame in pixels, such as 768x1663 for a tall one")
        ->type_name("WxH")
        ->check(checkSize);
    app.add_option("--lang", options.language, "The language; by default the locale's")
        ->type_name("LANG")
        ->check(CLI::IsMember({"en", "zh"}));
    // Required only when the environment gave no folder. As the check refuses an empty name, a
    // successful parse always leaves a folder set.
    app.add_option("--save-dir", options.saveFolder, "Where progress is kept; by default ~/.local/share/qualbering")
        ->type_name("DIR")
        ->required(options.saveFolder.empty())
        ->check([](const std::string& folder) { return folder.empty() ? "the folder's name is empty" : ""; });
    app.add_option("--server", options.server, "A shared game server, in place of the build's setting")
        ->type_name("URL")
        ->check(checkAddress);
    app.set_version_flag("--version", fmt::format("Qualbering {}", settings::version));
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return fmt::format("qualbering: {} (try --help)\n", error.what());
    });
    // This macro returns from the function with an exit status when parsing throws, which help and
    // version do too.
    CLI11_PARSE(app, argc, argv);

    // Without --size the text has no 'x', so the frame stays unset.
    options.frame = parseSize(size);
    while (options.server.ends_with('/')) options.server.pop_back();
    return options;
}

} // namespace qv
