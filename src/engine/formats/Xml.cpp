/*
 * Wraps pugixml for the readers and writers of XML formats. XmlSource parses at construction but
 * reports a parse error only when root is called, so call that before using nodes. writeXml prints
 * a node into a string.
 */
#include "engine/formats/Xml.h"

#include <fmt/core.h>

#include "engine/formats/Reading.h"

namespace qv {
namespace {

// Line ends and texts of nothing but spaces stay as they are, so that any stored text comes back unchanged.
constexpr unsigned parseOptions = (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_ws_pcdata_single;

struct StringWriter final : pugi::xml_writer {
    std::string text;

    // The printer may deliver its output in several pieces, so they are appended.
    void write(const void* bytes, std::size_t size) override { text.append(static_cast<const char*>(bytes), size); }
};

} // namespace

XmlSource::XmlSource(std::string_view text)
    : text(text), parsed(document.load_buffer(text.data(), text.size(), parseOptions, pugi::encoding_utf8)) {}

Result<pugi::xml_node> XmlSource::root(std::string_view name) const {
    if (!parsed) return failureAt(text, parsed.offset, parsed.description());
    const auto element = document.document_element();
    if (!isNamed(element, name)) return failure(element, fmt::format("expected <{}>", name));
    return element;
}

Failure XmlSource::failure(pugi::xml_node node, std::string_view reason) const {
    return failureAt(text, node.offset_debug(), reason);
}

std::string writeXml(pugi::xml_node node, unsigned format) {
    StringWriter writer;
    node.print(writer, "\t", format, pugi::encoding_utf8);
    // A member is not moved out on return by itself; without std::move the text would be copied.
    return std::move(writer.text);
}

} // namespace qv
