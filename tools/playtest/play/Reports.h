#pragma once

#include "playtest/play/Run.h"

// What playtest prints, for people and as lines of JSON.
namespace qv::playtest {

std::string boardAsText(const Session& session, int move);
std::string boardAsJson(const Session& session, int move);

// `level` counts from 1, and is 0 for a file.
std::string tallyAsText(int level, const Tally& tally);
std::string tallyAsJson(int level, const Tally& tally);

// As in "12-13,40-31".
std::string movesAsText(const std::vector<Swap>& moves);
Result<std::vector<Swap>> parseMoves(std::string_view text, const LevelFile& file);

} // namespace qv::playtest
