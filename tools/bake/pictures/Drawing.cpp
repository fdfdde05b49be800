/*
 * Turns one member of a drawing's family into a standalone SVG text. A first pass copies the tree
 * with its placeholders filled in and notes which ids exist and which are referred to. A second
 * pass then fills a leading <defs> from the drawing and its imports until each reference is met.
 * The first failure is remembered while copying goes on, and it replaces the result at the end.
 */
#include "bake/pictures/Drawing.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "engine/formats/Reading.h"

namespace qv::bake {
namespace {

// The larger resolution draws two pixels to a point, so a side may have only half as many points
// as an image may have pixels.
constexpr int maxSideInPoints = maxImageSide / 2;

// Good for a single compose(), since the document, ids, references and failure pile up in its
// fields.
class Composer final {
public:
    Composer(const Drawing& drawing, const Placeholders& placeholders)
        : drawing(drawing), placeholders(placeholders), scope(withImports(drawing)) {}

    Result<PlainSvg> compose() {
        auto svg = copy({&drawing, drawing.root}, document);
        // Definitions copied from an import may use xlink:href, while the declaration of that
        // prefix stays behind on the import's own root.
        if (!svg.attribute("xmlns:xlink")) svg.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
        // Comes after the body has been copied, because that is what fills the list of references.
        addDefinitions(svg.prepend_child("defs"));
        if (failure) return *failure;

        // Read from the copy, where placeholders are already filled in. A malformed number becomes
        // 0 and is refused below.
        const auto side = [&](const char* name) { return parseNumber<float>(svg.attribute(name).value()).value_or(0); };
        const auto [shorter, longer] = std::minmax({side("width"), side("height")});
        if (shorter <= 0 || longer > maxSideInPoints) {
            return drawing.failure(drawing.root,
                                   fmt::format("width and height must be numbers up to {}", maxSideInPoints));
        }
        return PlainSvg{writeXml(svg), {int(std::ceil(side("width"))), int(std::ceil(side("height")))}};
    }

private:
    struct Place {
        const Drawing* file;
        pugi::xml_node node;
    };

    struct Reference {
        std::string id;
        Place place;
    };

    void fail(Place place, std::string_view reason) {
        if (failure) return;
        failure = place.file->failure(place.node, reason);
        // The fault lies in an imported file, so the message also names the drawing that led
        // there.
        if (place.file != &drawing) failure->reason += ", as used by " + drawing.source.path.string();
    }

    std::string expand(Place place, std::string_view text) {
        auto expanded = placeholders.expand(text);
        if (!expanded) fail(place, expanded.failure().reason);
        return expanded ? std::move(*expanded) : "";
    }

    // Gathers ids, links such as href="#a", and each url(#...) inside a longer text:
    // "fill:url(#a);mask:url(#b)" gives a and b.
    void noteReferences(Place place, std::string_view attribute, std::string_view text) {
        constexpr std::string_view opening = "url(#";
        if (attribute == "id") present.emplace(text);
        if (attribute.ends_with("href") && text.starts_with('#'))
            references.push_back({std::string(text.substr(1)), place});
        for (std::size_t start; (start = text.find(opening)) != text.npos;) {
            text.remove_prefix(start + opening.size());
            references.push_back({std::string(text.substr(0, text.find(')'))), place});
        }
    }

    pugi::xml_node copy(Place place, pugi::xml_node parent) {
        const auto node = place.node;
        // Text has no attribute name, but a style sheet's text may still hold url(#...)
        // references.
        if (node.type() != pugi::node_element) {
            const auto text = expand(place, node.value());
            noteReferences(place, "", text);
            parent.append_child(pugi::node_pcdata).set_value(text.c_str());
            return {};
        }
        if (isNamed(node, "feDropShadow")) fail(place, "the rasteriser cannot draw feDropShadow");
        auto element = parent.append_child(node.name());
        for (const auto attribute : node.attributes()) {
            const auto value = expand(place, attribute.value());
            noteReferences(place, attribute.name(), value);
            element.append_attribute(attribute.name()) = value.c_str();
        }
        for (const auto child : node) {
            // Only direct children of the drawing's root are left out here. Definitions come back
            // through addDefinitions() if needed, and the qv: elements are no standard SVG.
            const bool handledElsewhere = isNamed(child, "defs") || std::string_view(child.name()).starts_with("qv:");
            if (node != drawing.root || !handledElsewhere) copy({place.file, child}, element);
        }
        return element;
    }

    // The children of every <defs> in scope, the drawing's own first.
    std::vector<Place> definitions() const {
        std::vector<Place> places;
        for (const auto* file : scope) {
            for (const auto defs : file->root.children("defs")) {
                for (const auto node : defs) places.push_back({file, node});
            }
        }
        return places;
    }

    void addDefinitions(pugi::xml_node defs) {
        const auto places = definitions();
        for (const auto& place : places) {
            // Style sheets go in unconditionally, since nothing refers to them by id.
            if (isNamed(place.node, "style")) copy(place, defs);
        }
        // Copying a definition may add references.
        for (std::size_t i = 0; i < references.size(); ++i) {
            // A copy, not a reference into the vector: copy() below may append to it and move its
            // elements.
            const Reference reference = references[i];
            // Ids already in the document are skipped, which also ends the loop when two
            // definitions refer to each other.
            if (reference.id.empty() || reference.id == "none" || present.contains(reference.id)) continue;
            const auto hasId = [&](pugi::xml_node node) { return reference.id == node.attribute("id").value(); };
            // An id may sit deep inside a definition, in which case the whole top-level definition
            // is copied. The first match wins, so the drawing's own comes before an imported one.
            const auto holdsId = [&](const Place& place) { return hasId(place.node) || place.node.find_node(hasId); };
            if (const auto found = std::ranges::find_if(places, holdsId); found != places.end()) {
                copy(*found, defs);
            } else {
                fail(reference.place, fmt::format("#{} is not defined", reference.id));
            }
        }
    }

    const Drawing& drawing;
    const Placeholders& placeholders;
    const std::vector<const Drawing*> scope;
    pugi::xml_document document;
    std::set<std::string> present;
    std::vector<Reference> references;
    std::optional<Failure> failure;
};

} // namespace

std::vector<const Drawing*> withImports(const Drawing& drawing) {
    std::vector<const Drawing*> all{&drawing};
    // The list grows while it is walked, hence the index. Looking for duplicates also stops import
    // cycles: if A imports B and C, and B imports A and C, the result is A, B, C.
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (const auto* imported : all[i]->imports) {
            if (std::ranges::find(all, imported) == all.end()) all.push_back(imported);
        }
    }
    return all;
}

Result<PlainSvg> compose(const Drawing& drawing, const Placeholders& placeholders) {
    return Composer(drawing, placeholders).compose();
}

} // namespace qv::bake
