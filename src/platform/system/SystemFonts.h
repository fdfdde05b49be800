#pragma once

#include "engine/core/Platform.h"

namespace qv {

// Quicksand Bold stands in for every family, and WenQuanYi Micro Hei fills its gaps.
class SystemFonts final : public Fonts {
public:
    std::string_view face(std::string_view family, int rank) override;
};

} // namespace qv
