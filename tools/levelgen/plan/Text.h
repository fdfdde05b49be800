#pragma once

#include <functional>

#include "bake/kitchen/Source.h"

// The plan's files are lines of words. Blank lines part them into paragraphs, and a line that starts with ; is a note.
namespace qv::levelgen {

using Words = std::vector<std::string>;

struct TextLine {
    std::string place; // "path: line 12"
    Words words;

    Failure failure(std::string_view reason) const { return {place + ": " + std::string(reason)}; }
    Failure unknown(const std::string& word) const { return failure('"' + word + "\" is not known"); }
};

using Paragraph = std::vector<TextLine>;

using Flaw = std::optional<Failure>;

// Both stop at the first flaw.
Flaw forEachParagraph(const std::filesystem::path& path, const std::function<Flaw(const Paragraph&)>& read);
Flaw forEachLine(const std::filesystem::path& path, const std::function<Flaw(const TextLine&)>& read);

// A rectangle of signs, top row first.
struct Drawing {
    static constexpr char blank = '.';

    int width() const { return static_cast<int>(rows.front().size()); }
    int height() const { return static_cast<int>(rows.size()); }

    std::string name;
    std::vector<std::string> rows;
};

// Drawings that stand side by side under a line of names. Those without a name of their own take the last one.
Result<std::vector<Drawing>> readDrawings(const Paragraph& paragraph);

} // namespace qv::levelgen
