#pragma once

#include "level/board/LevelFile.h"
#include "platform/headless/HeadlessDevice.h"

namespace qv::levelgen {

inline constexpr int fewestSteps = 12;
inline constexpr int mostSteps = 40;

// Finds what would make a level unfair or unwinnable without playing it. It has the game build the opening board,
// so that belts, ways and walls are seen as the rules see them.
class Auditor final {
public:
    Auditor();

    // The first flaw of the board, its targets and its booster.
    std::optional<std::string> findFlaw(const LevelFile& file);
    // The same, and then of the steps and star scores.
    std::optional<std::string> findFlawWhenTuned(const LevelFile& file);

private:
    HeadlessDevice device;
};

// What is wrong with the levels as a campaign, each line naming a level.
std::vector<std::string> auditCampaign(const std::vector<LevelFile>& levels);

} // namespace qv::levelgen
