/*
 * Splits text files into paragraphs of words, and paragraphs into drawings. Each line keeps its
 * file and number, so that a failure found later can still say where it arose.
 */
#include "levelgen/plan/Text.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include <fmt/core.h>

namespace qv::levelgen {

// The whole file is split before the first call to read. Notes and blank lines count in the line
// numbers. A note does not part a paragraph, and blank lines in a row leave empty paragraphs,
// which are skipped.
Flaw forEachParagraph(const std::filesystem::path& path, const std::function<Flaw(const Paragraph&)>& read) {
    const auto source = bake::readSource(path);
    if (!source) return source.failure();

    std::vector<Paragraph> paragraphs(1);
    std::istringstream text(source->text);
    std::string line;
    for (int number = 1; std::getline(text, line); ++number) {
        if (line.starts_with(';')) continue;
        std::istringstream stream(line);
        Words words(std::istream_iterator<std::string>(stream), {});
        if (words.empty()) {
            paragraphs.emplace_back();
        } else {
            paragraphs.back().push_back({fmt::format("{}: line {}", path.string(), number), std::move(words)});
        }
    }
    for (const Paragraph& paragraph : paragraphs) {
        if (auto flaw = paragraph.empty() ? std::nullopt : read(paragraph)) return flaw;
    }
    return std::nullopt;
}

Flaw forEachLine(const std::filesystem::path& path, const std::function<Flaw(const TextLine&)>& read) {
    return forEachParagraph(path, [&](const Paragraph& paragraph) -> Flaw {
        for (const TextLine& line : paragraph) {
            if (auto flaw = read(line)) return flaw;
        }
        return std::nullopt;
    });
}

// Each word of a row belongs to the drawing in its column: the names "a b" over three columns give
// a, b and b. More names than columns are refused. A drawing that is returned has at least one
// row, as width() needs.
Result<std::vector<Drawing>> readDrawings(const Paragraph& paragraph) {
    const Words& names = paragraph.front().words;
    if (paragraph.size() < 2 || paragraph[1].words.size() < names.size())
        return paragraph.front().failure("a name has no drawing under it");

    const Words& top = paragraph[1].words;
    std::vector<Drawing> drawings;
    for (std::size_t i = 0; i < top.size(); ++i) drawings.push_back({names[std::min(i, names.size() - 1)]});
    for (auto line = paragraph.begin() + 1; line != paragraph.end(); ++line) {
        // This compares the number of words as well as the length of each.
        if (!std::ranges::equal(line->words, top, {}, &std::string::size, &std::string::size))
            return line->failure("this row is not as wide as the first");
        for (std::size_t i = 0; i < top.size(); ++i) drawings[i].rows.push_back(line->words[i]);
    }
    return drawings;
}

} // namespace qv::levelgen
