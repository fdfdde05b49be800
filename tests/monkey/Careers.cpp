/*
 * Builds the saved state of a player with a random amount of progress and loads it into a device.
 * The saves for each number of wins are made once on a device of their own and kept for the whole
 * process; the chosen ones are copied in, and props and lives are then varied on the restarted
 * device.
 */
#include "monkey/Careers.h"

#include "data/progress/LevelGroup.h"
#include "data/progress/LifeUtils.h"
#include "data/progress/PassInfo.h"
#include "data/props/PropsInfo.h"

namespace qv::monkey {
namespace {

using Saves = decltype(MemoryFiles::contents);

// Every win rewrites all the results before it, so the way up the map is gone only once.
Saves savesAfter(int wins) {
    // The entry at index n holds the files after n wins, starting with no files at all. With
    // entries for 0 to 5, asking for 8 plays levels 5, 6 and 7 and adds three.
    static std::vector<Saves> steps(1);
    if (wins < std::ssize(steps)) return steps[wins];

    HeadlessDevice device;
    device.files.contents = steps.back();
    device.restart();
    for (int level = std::ssize(steps) - 1; level < wins; ++level) {
        PassInfo::getInstance().pass(level, 1 + level % 3, 1000);
        PassInfo::getInstance().sync({level});
        steps.push_back(device.files.contents);
    }
    return steps.back();
}

int someProgress(Dice& dice) {
    constexpr int levels = LevelGroup::getMaxLevel();
    // A fifth of the players are beginners, 8% stand at an edge, and the other 72% are spread
    // evenly.
    if (dice.oneIn(5)) return dice.between(0, 4);
    if (dice.oneIn(10)) return dice.oneOf({29, 30, levels - 1, levels}); // the ends of a group and of the map
    return dice.between(0, levels);
}

} // namespace

std::vector<PropsType> everyProp() {
    using enum PropsType;
    std::vector<PropsType> props;
    // Both ends are included; values between the two ranges are left out.
    for (const auto& [first, last] : {std::pair(Diamonds, Double), std::pair(Defibrillator, Weeder)}) {
        for (int prop = int(first); prop <= int(last); ++prop) props.push_back(PropsType(prop));
    }
    return props;
}

void loadSomeCareer(HeadlessDevice& device, Dice& dice) {
    const int wins = someProgress(dice);
    device.files.contents = savesAfter(wins);
    device.restart();
    if (wins == 0) return;

    if (!dice.oneIn(8)) LevelGroup::getInstance().unlock(LevelGroup::getGroupIndex(wins));
    PropsInfo::changeNumOfProps(PropsType::Diamonds, dice.oneOf({0, 30, 500, 20'000}));
    for (const PropsType prop : everyProp()) PropsInfo::changeNumOfProps(prop, dice.oneOf({0, 1, 9}));
    for (int spent = dice.between(0, LifeUtils::getMaxLives()); spent > 0; --spent) LifeUtils::useOneLife();
    if (dice.oneIn(2)) LifeUtils::addLife(20);
}

} // namespace qv::monkey
