/*
 * Holds the results in a vector whose index is the level, so the next new level equals its size. A
 * win goes through pass(), which merges it, queues the level, saves both lists and has Player send
 * what is queued; sync() then takes confirmed levels off the queue. Results and queue are loaded
 * once, at construction, and each is rewritten whole when saved.
 */
#include "data/progress/PassInfo.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/Events.h"
#include "data/online/Player.h"
#include "data/rewards/Rewards.h"
#include "engine/core/Engine.h"
#include "foundation/store/StoredValue.h"

namespace qv {
namespace {

constexpr StoredValue storedResults{StoreGroup::passed, "FB6E9A97-795C-4CCA-BDC9-E742359D659F"};
constexpr StoredValue storedUnsyncs{StoreGroup::passed, "FABD2045-C323-4EEB-96E6-19EE006DAD52"};
constexpr StoredValue storedStarRewards{StoreGroup::passed, "B818629E-D15A-4AA9-A2FA-B61D0D533E48"};

// Levels are won in order, so a list with a gap or a repeat was not written by the game.
std::vector<Passed> loadResults() {
    std::vector<Passed> results;
    for (const auto& record : storedResults.texts()) {
        if (splitFields(record, 2).empty()) continue;
        const int level = static_cast<int>(results.size());
        // The count so far is the level expected next. Records for 0, 1 and 3 fail at the third,
        // where 2 is expected, and the whole list is dropped.
        if (leadingNumber(record) != level) return {};
        const auto fields = splitFields(record, 3);
        if (fields.empty()) continue;
        results.push_back({level, leadingNumber(fields[1]).value_or(0), leadingNumber(fields[2]).value_or(0)});
    }
    return results;
}

} // namespace

PassInfo::PassInfo() : passed(loadResults()), unsyncs(splitNumbers(storedUnsyncs.text())) {}

PassInfo& PassInfo::getInstance() {
    return engine().service<PassInfo>();
}

int PassInfo::getStars() const {
    int stars = 0;
    for (const auto& result : passed) stars += result.stars;
    return stars;
}

int PassInfo::pass(int level, int stars, int score) {
    // Read before keepIfBest, which overwrites the score.
    const int previousBest = level >= 0 && level < getPassedNum() ? passed[level].score.value() : 0;
    if (keepIfBest(level, stars, score)) {
        unsyncs.push_back(level);
        saveUnsyncs(); // first, so that dying in between leaves no result that would never be sent
        savePassed();
    }
    // Runs even when this result was no improvement, so each win also retries what is still
    // queued.
    if (!unsyncs.empty()) Player::syncPassed();
    return previousBest;
}

bool PassInfo::keepIfBest(int level, int stars, int score) {
    if (level < 0 || level > getPassedNum()) return false;
    if (level == getPassedNum()) {
        passed.push_back({level, stars, score});
        return true;
    }
    // An equal score changes nothing. A higher one brings its own stars along, so both numbers
    // come from the same run.
    if (passed[level].score >= score) return false;
    passed[level].stars = stars;
    passed[level].score = score;
    return true;
}

int PassInfo::getStarRewarded() const {
    return storedStarRewards.number().value_or(0);
}

bool PassInfo::starReward() {
    const int taken = getStarRewarded();
    // The count of rewards taken is also the index of the next one. The commit stands last, so
    // nothing is written while the stars fall short.
    if (getStars() < Rewards::starsOfReward(taken) || !storedStarRewards.commitNumber(taken + 1)) return false;
    engine().events().dispatch(events::starsReward);
    return true;
}

std::vector<Passed> PassInfo::getUnsyncs() const {
    std::vector<Passed> waiting;
    for (const auto& result : passed) {
        // Walks the results, not the queue, so a level queued twice is sent once, with its latest
        // score.
        if (std::ranges::count(unsyncs, result.level.value()) > 0) waiting.push_back(result);
    }
    return waiting;
}

void PassInfo::sync(const std::vector<int>& confirmedLevels) {
    const auto waitingBefore = unsyncs.size();
    for (int level : confirmedLevels) {
        // Takes out one entry per confirmation: a queue of 4, 4 keeps one 4 after level 4 is
        // confirmed once.
        if (const auto queued = std::ranges::find(unsyncs, level); queued != unsyncs.end()) unsyncs.erase(queued);
    }
    if (unsyncs.size() != waitingBefore) saveUnsyncs();
}

void PassInfo::savePassed() const {
    std::vector<std::string> records;
    for (const auto& [level, stars, score] : passed) {
        records.push_back(fmt::format("{}|{}|{}", level.value(), stars.value(), score.value()));
    }
    storedResults.setValue(encryptEach(records));
}

bool PassInfo::saveUnsyncs() const {
    return storedUnsyncs.setText(joinNumbers(unsyncs));
}

} // namespace qv
