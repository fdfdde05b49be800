/*
 * Reads the hand-written text files of one folder into a Pantry. The legend decides which signs
 * motifs and boards may contain, and the motif families and signs decide what ingredients may
 * name, so the readers look things up in the half-filled pantry. The first flaw ends the reading,
 * and what was filled until then is dropped.
 */
#include "levelgen/plan/Pantry.h"

#include <cstdio>

#include "engine/formats/Reading.h"

namespace qv::levelgen {
namespace {

constexpr std::string_view nothing = "-";
constexpr std::string_view outlineSigns = ".#ABCDEFGHIabcdefghi";

// A dash means the same tier as "edge".
const std::map<std::string, Ingredient::Tier> tiers{{"-", Ingredient::Edge},
                                                    {"edge", Ingredient::Edge},
                                                    {"floor", Ingredient::Floor},
                                                    {"piece", Ingredient::Piece},
                                                    {"whole", Ingredient::Whole}};

// Cuts the suffix off the caller's word, so that the rest can be looked up.
bool takeSuffix(std::string& word, char suffix) {
    if (!word.ends_with(suffix)) return false;
    word.pop_back();
    return true;
}

// The result is complete only once the whole legend is read.
std::string pieceSigns(const Pantry& pantry) {
    std::string signs{Drawing::blank};
    for (const auto& [sign, meaning] : pantry.legend) signs += sign;
    return signs;
}

// Rows start one line below the names, so row 0 is paragraph[1]. The failure quotes just the first
// strange sign.
Flaw checkSigns(const Paragraph& paragraph, const Drawing& drawing, std::string_view allowed) {
    for (int row = 0; row < drawing.height(); ++row) {
        const auto stranger = drawing.rows[row].find_first_not_of(allowed);
        if (stranger != std::string::npos) return paragraph[row + 1].unknown(drawing.rows[row].substr(stranger, 1));
    }
    return std::nullopt;
}

Flaw addDrawings(const Paragraph& paragraph, std::string_view allowed, std::vector<Drawing>& list) {
    const auto drawings = readDrawings(paragraph);
    if (!drawings) return drawings.failure();
    for (const Drawing& drawing : *drawings) {
        if (auto flaw = checkSigns(paragraph, drawing, allowed)) return flaw;
        list.push_back(drawing);
    }
    return std::nullopt;
}

// Only the first character of the first two words counts. Words come from splitting at white space
// and are never empty, so it exists. Assigning a new Sign drops the old pieces, so a repeated sign
// replaces the earlier one and does not add to it.
Flaw addSign(Pantry& pantry, const TextLine& line) {
    if (line.words.size() < 3) return line.failure("a sign needs its mirror image and a tile");
    Sign& sign = pantry.legend[line.words[0][0]] = {line.words[1][0]};
    for (const auto& name : std::span(line.words).subspan(2)) {
        const PieceName* piece = named(pieceNames(), name);
        if (!piece) return line.unknown(name);
        sign.pieces.push_back(*piece);
    }
    return std::nullopt;
}

// The first drawing is the outline and has signs of its own; those after it hold pieces. All are
// kept under the outline's name, and a later board of the same name replaces them.
Flaw addBoard(Pantry& pantry, const Paragraph& paragraph) {
    const auto planes = readDrawings(paragraph);
    if (!planes) return planes.failure();
    for (const Drawing& plane : *planes) {
        // This compares addresses, so the loop must go by reference and not copy the planes.
        const bool isOutline = &plane == &planes->front();
        if (auto flaw = checkSigns(paragraph, plane, isOutline ? outlineSigns : pieceSigns(pantry))) return flaw;
        if (plane.width() != planes->front().width()) return paragraph[1].failure("the drawings differ in width");
    }
    pantry.boards[planes->front().name] = *planes;
    return std::nullopt;
}

// A family of "-" ends the reading early: pieces, tier and rows go unchecked and keep their
// defaults. Otherwise the star must come off before the lookup, because motifs are stored without
// it.
Flaw readPlacing(const Pantry& pantry, const TextLine& line, Ingredient& ingredient) {
    const auto &pieces = line.words[2], &tier = line.words[3], &rows = line.words[4];
    if (line.words[1] == nothing) return std::nullopt;
    ingredient.family = line.words[1];
    ingredient.mayBeCut = takeSuffix(ingredient.family, '*');
    if (!pantry.motifs.contains(ingredient.family)) return line.unknown(ingredient.family);

    if (pieces != nothing) ingredient.pieces = pieces;
    if (ingredient.pieces.find_first_not_of(pieceSigns(pantry)) != std::string::npos) return line.unknown(pieces);
    if (!tiers.contains(tier)) return line.unknown(tier);
    ingredient.tier = tiers.at(tier);
    // "3-12" gives rows 3 and 12. A row alone, such as "3", fills one number and is refused.
    if (std::sscanf(rows.c_str(), "%2d-%2d", &ingredient.firstRow, &ingredient.lastRow) != 2) return line.unknown(rows);
    return std::nullopt;
}

// The plus comes off first, so "Fish+" sets keepsComing and is then looked up as "Fish". A column
// that is neither "-" nor known shows by its field still being empty.
Flaw readPurpose(const TextLine& line, Ingredient& ingredient) {
    std::string target = line.words[5];
    const auto &booster = line.words[6], &spawn = line.words[7];
    ingredient.keepsComing = takeSuffix(target, '+');
    if (target == "Fish") ingredient.target = ElementType::Random;
    if (const auto* found = named(targetNames(), target)) ingredient.target = found->type;
    if (!ingredient.target && target != nothing) return line.unknown(target);

    if (const auto* found = named(boosterNames(), booster)) ingredient.booster = found->type;
    if (!ingredient.booster && booster != nothing) return line.unknown(booster);

    if (spawn == nothing) return std::nullopt;
    const auto* piece = named(pieceNames(), spawn.substr(0, spawn.find(':')));
    // "name:0.5" gives the weight 0.5. Without a colon, npos + 1 wraps to 0 and the whole word is
    // tried as a number, so a bare name is refused.
    const auto weight = parseNumber<double>(spawn.substr(spawn.find(':') + 1));
    if (!piece || !canSpawn(*piece) || !weight) return line.unknown(spawn);
    ingredient.spawn[piece->type] = *weight;
    return std::nullopt;
}

// The count is checked first, since both readers index the words up to 7 without asking. A
// repeated name starts afresh.
Flaw addIngredient(Pantry& pantry, const TextLine& line) {
    if (line.words.size() != 8) return line.failure("an ingredient has eight columns");
    Ingredient& ingredient = pantry.ingredients[line.words[0]] = {line.words[0]};
    if (auto flaw = readPlacing(pantry, line, ingredient)) return flaw;
    return readPurpose(line, ingredient);
}

} // namespace

Result<Pantry> readPantry(const std::filesystem::path& folder) {
    Pantry pantry;
    std::string family;
    const auto addOutlines = [&](const Paragraph& band) { return addDrawings(band, outlineSigns, pantry.outlines); };
    // A paragraph that starts with "=" opens a family named by the last word of its first line,
    // and later paragraphs add to that family until the next "=". Ingredients can use a family
    // only if drawings follow its heading, as the map entry is made with them.
    const auto addMotifs = [&](const Paragraph& band) -> Flaw {
        if (band.front().words.front() != "=") return addDrawings(band, pieceSigns(pantry), pantry.motifs[family]);
        family = band.front().words.back();
        return std::nullopt;
    };

    // In this order, because each file uses names from those before it.
    Flaw flaw = forEachLine(folder / "legend.txt", [&](const TextLine& line) { return addSign(pantry, line); });
    if (!flaw) flaw = forEachParagraph(folder / "outlines.txt", addOutlines);
    if (!flaw) flaw = forEachParagraph(folder / "motifs.txt", addMotifs);
    if (!flaw) flaw = forEachParagraph(folder / "boards.txt", [&](auto& band) { return addBoard(pantry, band); });
    if (!flaw) flaw = forEachLine(folder / "ingredients.txt", [&](auto& line) { return addIngredient(pantry, line); });
    if (flaw) return *flaw;
    return pantry;
}

} // namespace qv::levelgen
