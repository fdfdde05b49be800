#pragma once

#include <map>

#include "bake/pictures/Drawing.h"

namespace qv::bake {

inline constexpr std::string_view sheetFolders[] = {"texture",     "texturedemo",    "texturegame",
                                                    "texturemenu", "textureload-en", "textureload-cn"};
inline constexpr std::string_view looseFolder = "loose";
inline constexpr std::string_view containerFolder = "containers";

struct Picture {
    std::string name;   // as the game asks for it, with ".png" or ".pvr.ccz"
    std::string folder; // directly under art/
    const Drawing* drawing = nullptr;
    Placeholders placeholders;
};

// Every picture that the files under art/ declare. Nothing is drawn yet.
class Gallery final {
public:
    Gallery(const fs::path& art, Failures& failures);

    const std::map<std::string, Picture>& pictures() const { return pictures_; }
    Digest digestOfNames() const;

private:
    std::optional<Failure> link(Drawing& drawing);
    std::optional<Failure> addFamily(const Drawing& drawing, const std::string& folder);
    std::optional<Failure> add(Picture picture, pugi::xml_node declaration);

    std::map<std::string, Drawing> drawings; // by path
    std::map<std::string, Picture> pictures_;
};

} // namespace qv::bake
