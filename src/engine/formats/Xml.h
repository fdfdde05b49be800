#pragma once

#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "engine/core/Result.h"

namespace qv {

// A parsed XML text that can say on which line a node stands. The text must outlive it.
class XmlSource final {
public:
    explicit XmlSource(std::string_view text);

    // The document's element, unless the text is malformed or that element has another name.
    Result<pugi::xml_node> root(std::string_view name) const;
    Failure failure(pugi::xml_node node, std::string_view reason) const;

private:
    std::string_view text;
    pugi::xml_document document;
    pugi::xml_parse_result parsed;
};

inline bool isNamed(pugi::xml_node node, std::string_view name) {
    return node.name() == name;
}

std::string writeXml(pugi::xml_node node, unsigned format = pugi::format_raw);

} // namespace qv
