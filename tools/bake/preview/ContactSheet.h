#pragma once

#include "bake/kitchen/Source.h"

namespace qv::bake {

struct ContactSheetOptions {
    std::vector<std::string> globs; // of names, or of source paths under assets/; none means every picture
    double scale = 1;
    int stills = 8; // of each timeline
};

// Writes a PNG file of labelled pictures and timeline strips. Whatever can be drawn is, in spite of failures.
Failures writeContactSheet(const fs::path& assets, const fs::path& file, const ContactSheetOptions& options);

} // namespace qv::bake
