/*
 * Finds a level's numbers by letting the greedy bot play it many times. The steps are measured
 * with the targets that stand in the file, and the star scores within its steps, so counts belong
 * before steps and steps before scores. All runs draw on one seed counter and one session, which
 * means that the results also depend on the order of the calls. The first fault that a run reports
 * is kept.
 */
#include "levelgen/design/Tuner.h"

#include <cmath>

#include <fmt/core.h>

#include "levelgen/design/Audit.h"
#include "playtest/play/Reports.h"

namespace qv::levelgen {
namespace {

constexpr float longFrame = 0.5f; // seconds
constexpr int probeRuns = 20;
constexpr int stepRuns = 200;
constexpr int scoredWins = 80;

constexpr int unlimitedSteps = 60;
// Sorts a run that was not won behind those won within the limit, and keeps it out of
// shareUpTo(needed, unlimitedSteps).
constexpr int never = unlimitedSteps + 1;
constexpr int unreachable = 1'000'000;
constexpr int shortestComposed = 14;
constexpr double leastFinished = 0.8; // of the runs with unlimited steps
constexpr double gentleRate = 0.92;   // from here up a level gets steps to spare
constexpr int spareSteps = 3;
constexpr int longestWait = 7; // steps spent on paced targets after the others are usually met

constexpr double threeStarShare = 0.52; // of the wins
constexpr double twoStarScore = 0.65;   // of the three stars' score
constexpr double oneStarScore = 0.35;

// With 20 values and a share of 0.5 this is index 10 of the sorted list; a share of 1 is held to
// the last. The list must not be empty.
int quantile(std::vector<int> values, double share) {
    std::ranges::sort(values);
    return values[std::min(static_cast<std::size_t>(share * values.size()), values.size() - 1)];
}

double shareUpTo(const std::vector<int>& values, int limit) {
    return std::ranges::count_if(values, [=](int value) { return value <= limit; }) /
           static_cast<double>(values.size());
}

// From 20 on, to the nearest five: 22 becomes 20 and 23 becomes 25.
int roundCount(int count) {
    return count < 20 ? count : (count + 2) / 5 * 5;
}

// Down to two digits and zeros.
int roundScore(double score) {
    // For 12345 the unit grows from 10 to 1000, and the result is 12000. A score under 10 still
    // gives 10.
    int unit = 10;
    while (score >= 100.0 * unit) unit *= 10;
    return std::max(static_cast<int>(score / unit), 1) * unit;
}

int fewestWorthAsking(ElementType target) {
    return isFishElement(target) ? 15 : isOneOf(target, ElementType::Venom, ElementType::Numismatics) ? 6 : 2;
}

// A newcomer gets short levels.
int longestComposed(const Recipe& recipe) {
    // 21 steps at level 1, 31 at level 60, and 35 from level 84 on.
    return std::min(21 + recipe.number / 6, 35);
}

// Only for steps already found out of range, as anything from shortestComposed up is called too
// long.
Failure outOfRange(int steps) {
    return {steps < shortestComposed ? "it is over too soon" : "it takes too many moves"};
}

} // namespace

Tuner::Tuner(const Recipe& recipe) : recipe(recipe), session(longFrame) {}

playtest::Run Tuner::play(const LevelFile& file, bool withBonusTime) {
    playtest::Trial trial{file, recipe.number - 1};
    // Changes the trial's own copy, so the caller's file keeps its star scores.
    if (!withBonusTime) trial.file.properties.starScores.fill(unreachable);
    session.skipsBonusTime = !withBonusTime;
    auto run = playtest::play(session, trial, playtest::greedyBot, seed++);
    // Later faults do not replace the first. The text carries the seed and moves of that run.
    if (run.fault && !fault_)
        fault_ = fmt::format("{} (--seed {} --moves '{}')", *run.fault, run.seed, playtest::movesAsText(run.moves));
    return run;
}

std::vector<int> Tuner::movesNeeded(LevelFile file, int runs) {
    file.properties.steps = unlimitedSteps;
    std::vector<int> needed;
    while (std::ssize(needed) < runs) {
        const auto run = play(file, false);
        needed.push_back(run.won ? static_cast<int>(run.moves.size()) : never);
    }
    return needed;
}

// The placed targets decide how long the level is; the paced ones are what the bot gathers in that time.
Flaw Tuner::setCounts(Draft& draft, int steps) {
    if (draft.paced.empty()) return std::nullopt;
    LevelFile probe = draft.file;
    // First the level is timed by its other targets alone.
    for (const ElementType target : draft.paced) probe.properties.targets.erase(target);
    if (!probe.properties.targets.empty()) {
        const int needed = quantile(movesNeeded(probe, probeRuns), recipe.winRate);
        if (needed > longestComposed(recipe)) return outOfRange(needed);
        // The steps asked for give way to what the bot needs: if that is 12, they are held between
        // 12 and 19, and if it is 5, between 5 and 15. With no other targets they stay as given.
        steps = std::clamp(steps, needed, std::max(needed + longestWait, shortestComposed + 1));
    }

    probe.properties.steps = steps;
    // Counts out of reach keep a run from ending in a win, so the bot goes on gathering.
    for (const ElementType target : draft.paced) probe.properties.targets[target] = unreachable;
    std::map<ElementType, std::vector<int>> gathered;
    for (int run = 0; run < probeRuns; ++run) {
        play(probe, false);
        for (const ElementType target : draft.paced)
            gathered[target].push_back(session.level().targets.at(target).realized);
    }
    for (const auto& [target, counts] : gathered) {
        // The share of runs that may fail is split among the paced targets. At a win rate of 0.5
        // with two of them the share is 0.25, which picks index 5 of the 20 sorted counts.
        const int count = roundCount(quantile(counts, (1 - recipe.winRate) / draft.paced.size()));
        if (count < fewestWorthAsking(target) && !recipe.isHandMade()) return Failure{"a target comes too slowly"};
        // A handmade level gets here even with a low count, which is then raised to the least
        // worth asking.
        draft.file.properties.targets[target] = std::max(count, fewestWorthAsking(target));
    }
    return std::nullopt;
}

Flaw Tuner::setSteps(LevelFile& file, bool choosy) {
    const auto judge = [&](const std::vector<int>& needed, int leeway) -> Flaw {
        const int steps = quantile(needed, recipe.winRate);
        if (steps < shortestComposed - leeway || steps > longestComposed(recipe) + leeway) return outOfRange(steps);
        if (shareUpTo(needed, unlimitedSteps) < leastFinished) return Failure{"it too often cannot be finished"};
        return std::nullopt;
    };
    // A few runs are enough to throw out most of what will not do.
    if (auto flaw = choosy ? judge(movesNeeded(file, probeRuns), 1) : std::nullopt) return flaw;
    const auto needed = movesNeeded(file, stepRuns);
    if (auto flaw = choosy ? judge(needed, 0) : std::nullopt) return flaw;

    // A run that needed n moves would be won with n steps or more, so the share of runs up to a
    // limit is the win rate at that limit. No further playing is needed to compare step counts.
    const auto miss = [&](int steps) { return std::abs(shareUpTo(needed, steps) - recipe.winRate); };
    int steps = quantile(needed, recipe.winRate);
    if (steps > mostSteps) return outOfRange(steps);
    if (recipe.winRate >= gentleRate) {
        steps += spareSteps;
    } else if (miss(steps - 1) < miss(steps)) {
        --steps;
    }
    // The spare steps can carry the number past mostSteps, which was checked before they were
    // added.
    file.properties.steps = std::clamp(steps, fewestSteps, mostSteps);
    return std::nullopt;
}

Flaw Tuner::setStarScores(LevelFile& file) {
    // These runs keep the file's own scores, so the old ones are put out of reach first. If the
    // bot never wins, the file is left with these.
    file.properties.starScores.fill(unreachable);
    std::vector<int> scores;
    // Gives up after 800 runs and makes do with the wins it has.
    for (int runs = 0; runs < 10 * scoredWins && std::ssize(scores) < scoredWins; ++runs) {
        if (const auto run = play(file, true); run.won) scores.push_back(run.score);
    }
    if (scores.empty()) return Failure{"the bot never wins"};
    const int three = roundScore(quantile(scores, 1 - threeStarShare));
    // The first star is capped at 0.9 of the lowest win: with three stars at 12000 and a lowest
    // win of 4000, 3600 is taken rather than 4200.
    const double one = std::min(oneStarScore * three, 0.9 * std::ranges::min(scores));
    file.properties.starScores = {roundScore(one), roundScore(twoStarScore * three), three};
    return std::nullopt;
}

} // namespace qv::levelgen
