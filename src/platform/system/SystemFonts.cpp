/*
 * Asks fontconfig for the files of two fonts, maps them into memory and hands out views of their
 * bytes. The mappings are never released, so the views hold until the program ends.
 */
#include "platform/system/SystemFonts.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <unistd.h>

namespace qv {
namespace {

std::string findFont(const char* description) {
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(description));
    // FcFontMatch expects a pattern that has been through both of these substitutions. It returns
    // the nearest installed font, which may be another than the one named.
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result{};
    std::string path;
    if (FcPattern* found = FcFontMatch(nullptr, wanted, &result)) {
        FcChar8* file = nullptr;
        // The text belongs to the pattern, so it is copied into `path` before the pattern is
        // destroyed.
        if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch) path = reinterpret_cast<const char*>(file);
        FcPatternDestroy(found);
    }
    FcPatternDestroy(wanted);
    return path;
}

// Mapped, not read: of a font of many megabytes only the few glyphs in use ever reach memory.
std::string_view mapFile(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // An empty path from `findFont` ends here too, and gives an empty view.
    if (file < 0) return {};
    const auto size = static_cast<std::size_t>(lseek(file, 0, SEEK_END));
    const void* bytes = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
    // A mapping outlasts its descriptor.
    close(file);
    return bytes == MAP_FAILED ? std::string_view() : std::string_view(static_cast<const char*>(bytes), size);
}

} // namespace

std::string_view SystemFonts::face(std::string_view, int rank) {
    // Searched and mapped once, at the first call. A rank of 2 or more gets an empty view.
    static const std::string_view faces[] = {mapFile(findFont("Quicksand:bold")),
                                             mapFile(findFont("WenQuanYi Micro Hei:lang=zh-cn"))};
    return rank < std::ssize(faces) ? faces[rank] : std::string_view();
}

} // namespace qv
