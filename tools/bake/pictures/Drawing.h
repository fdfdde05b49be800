#pragma once

#include "bake/kitchen/Source.h"
#include "bake/pictures/Placeholders.h"
#include "engine/formats/Image.h"
#include "engine/formats/Xml.h"

namespace qv::bake {

// One SVG source file.
struct Drawing {
    explicit Drawing(Source file) : source(std::move(file)), xml(source.text) {}

    Failure failure(pugi::xml_node node, std::string_view reason) const {
        return source.failure(xml.failure(node, reason));
    }

    Source source;
    XmlSource xml;
    pugi::xml_node root; // null when the file is malformed
    std::vector<const Drawing*> imports;
};

// The drawing itself and then all that it imports, once each.
std::vector<const Drawing*> withImports(const Drawing& drawing);

struct PlainSvg {
    std::string text;
    ImageSize size; // in points
};

// One member of the drawing's family as standard SVG: placeholders filled in, with just the definitions that it uses.
Result<PlainSvg> compose(const Drawing& drawing, const Placeholders& placeholders);

} // namespace qv::bake
