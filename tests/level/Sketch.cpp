/*
 * Turns text boards into lists of placements and boards back into text. Reading splits a line into
 * words and a word at its plus signs, then looks each part up in one table of names; drawing
 * searches the same table by type. Row 0 is the bottom row in both directions, while the text
 * starts with the top one.
 */
#include "level/Sketch.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include <fmt/format.h>

namespace qv::test {
namespace {

using enum ElementType;

// A fish's status is the index of its sign here, so "r@" has status 4. Index 0 is a space, since
// status 0 is written without a sign.
constexpr std::string_view moods = " -|*@~?^!";
constexpr std::string_view directions = "^>v<";

// The transparent comparison lets find take a string_view without building a string.
const std::map<std::string, ElementType, std::less<>> names = {
    {"r", FishRed},
    {"g", FishGreen},
    {"b", FishBlue},
    {"y", FishYellow},
    {"w", FishPurple},
    {"p", FishWhite},
    {"puff", Hedgehog},
    {"shark", Shark},
    {"ice", IceBlock},
    {"snow", SnowBlock},
    {"crab", HermitCrab},
    {"eel", ElectricEel},
    {"house", ElectricEelHouse},
    {"shell", Shell},
    {"seed", CoralSeed},
    {"coral", Coral},
    {"egg", TortoiseEgg},
    {"coin", Numismatics},
    {"snail", Snail},
    {"way", SnailWay},
    {"mark", SnailWayMark},
    {"grass", SeaGrass},
    {"stack", SeaGrassStack},
    {"rock", FireStack},
    {"fly", Butterfly},
    {"pearl", BlackPearl},
    {"ink", Venom},
    {"octo", Octopus},
    {"belt", Conveyor},
    {"end", ConveyorEnd},
    {"in", Channel},
    {"out", Channel},
    {"door", Door},
    {"jelly", Jellyfish},
    {"pink", JellyfishPink},
    {"gaudy", JellyfishColor},
    {"wall", Line},
};

std::vector<std::string> wordsOf(const std::string& row) {
    std::istringstream stream(row);
    return {std::istream_iterator<std::string>(stream), {}};
}

Placement readPart(std::string_view part) {
    // The whole word is tried first, or the last letter of "shark" would be cut off as a suffix.
    if (const auto whole = names.find(part); whole != names.end()) return {whole->second};
    const char suffix = part.back();
    part.remove_suffix(1);
    // An unknown name throws std::out_of_range here.
    const ElementType type = names.at(std::string(part));
    // "out2" becomes status 1 with group 2, and "in2" status 0 with group 2.
    if (type == Channel) return {type, part == "out", suffix - '0'};
    if (isFishElement(type)) return {type, static_cast<int>(moods.find(suffix))};
    return {type, std::isdigit(suffix) ? suffix - '0' : static_cast<int>(directions.find(suffix))};
}

std::string nameOf(const GameElement& piece) {
    // The search has no fallback, so the piece's type must be in the table.
    const auto& name = std::ranges::find_if(names, [&](const auto& entry) { return piece.is(entry.second); })->first;
    const int status = piece.getElementStatus();
    // A direction is written even for status 0, which is "^".
    if (piece.is(SeaGrassStack)) return name + directions[status];
    if (piece.is(FireStack)) return piece.visible() ? name : "rubble";
    return status == 0 ? name : name + (piece.isFish() ? moods[status] : static_cast<char>('0' + status));
}

std::string wordFor(const Block& block) {
    std::string word = block.element ? nameOf(*block.element) : block.exists ? "_" : ".";
    for (const Piece& layer : block.subElements) {
        if (isOneOf(layer->getElementType(), IceBlock, SeaGrass, Coral, ElectricEelHouse, Door))
            word += "+" + nameOf(*layer);
    }
    return word;
}

} // namespace

int columnsOf(const Sketch& rows) {
    return static_cast<int>(wordsOf(rows.front()).size());
}

std::vector<SketchedPiece> readSketch(const Sketch& rows) {
    std::vector<SketchedPiece> pieces;
    // The count is lowered before use: of three lines the first becomes row 2 and the last row 0.
    for (int row = static_cast<int>(rows.size()); const auto& line : rows) {
        --row;
        for (int column = 0; const auto& word : wordsOf(line)) {
            // A hole yields no parts and so no pieces, but its column is still counted.
            std::istringstream parts(word == "." ? "" : word);
            for (std::string part; std::getline(parts, part, '+');) {
                auto& piece =
                    pieces.emplace_back(part == "_" ? SketchedPiece{{Random}, true} : SketchedPiece{readPart(part)});
                piece.placed.column = column;
                piece.placed.row = row;
            }
            ++column;
        }
    }
    return pieces;
}

Sketch drawSketch(const Board& board, int columns, int rows) {
    Sketch lines;
    for (int row = rows - 1; row >= 0; --row) {
        std::vector<std::string> words;
        for (int column = 0; column < columns; ++column) words.push_back(wordFor(board[board.cellAt(column, row)]));
        lines.push_back(fmt::format("{}", fmt::join(words, " ")));
    }
    return lines;
}

Sketch tidied(const Sketch& rows) {
    Sketch lines;
    for (const auto& row : rows) lines.push_back(fmt::format("{}", fmt::join(wordsOf(row), " ")));
    return lines;
}

} // namespace qv::test
