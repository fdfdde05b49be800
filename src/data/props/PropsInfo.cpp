/*
 * Answers questions about a prop from one constant table and keeps the player's counts in the
 * store. No count is cached here: numOfProps() reads the store on each call, and
 * changeNumOfProps() checks, writes and then announces a change. Diamonds are a row like the
 * others, but with a starting amount and picture names of their own. Spending any other prop also
 * advances the daily UseProps task.
 */
#include "data/props/PropsInfo.h"

#include <algorithm>
#include <utility>

#include "data/progress/TaskInfo.h"
#include "engine/core/Engine.h"
#include "foundation/store/StoredValue.h"
#include "foundation/text/LocalLanguage.h"

namespace qv::PropsInfo {
namespace {

using enum PropsType;

constexpr int startingDiamonds = 60;

struct Entry {
    PropsType type;
    // Must stay as it is once players have saved counts: a changed key would leave them behind
    // under the old one.
    std::string_view key;
    int price;
    // 0 means that the prop is not on sale.
    int priceBeforeSale;
    std::string_view nameKey;
    // The middle of the picture's file name: anchor becomes common-props-anchor.png.
    std::string_view pictureStem;
};

constexpr std::string_view diamondsKey = "D53906DC-375D-40D0-B195-0CC3C666EB49";
// Answers for a type without a row: its price is 0, and its empty name and picture stem make the
// text and picture functions return empty strings.
constexpr Entry unknown = {Diamonds, diamondsKey, 0, 0, "", ""};
constexpr Entry catalogue[] = {
    {Diamonds, diamondsKey, 1, 0, "", "coin"},
    {LifePrimary, "B8FF34D7-8D32-4658-A110-DA13D4D977F2", 30, 0, "PropsLifePrimary", "power1"},
    {LifeIntermediate, "A2AC63B1-9D28-472C-BC7F-788DBF1E083F", 80, 90, "PropsLifeIntermediate", "power3"},
    {LifeAdvanced, "B6347557-92D4-44B5-8438-0011C4AF8F7A", 120, 150, "PropsLifeAdvanced", "power5"},
    {Anchor, "BFE7AC80-67DE-4297-B8DE-0B9ACC28B7AA", 50, 80, "PropsAnchor", "anchor"},
    {Net, "B1C3FC71-C10C-45A1-8FB3-69D5F5CD6B87", 60, 100, "PropsNet", "net"},
    {Magic, "A8546640-FBBE-4C91-9128-297E44D4187F", 50, 80, "PropsMagic", "magic"},
    {Force, "CEA40A5B-1D2B-4626-B4CC-5810AE2E0711", 40, 60, "PropsForce", "exchange"},
    {Shuffle, "BA233A75-A1B5-40AF-B591-6CF356DD2AFB", 30, 0, "PropsShuffle", "reset"},
    {AddStep, "F2E23E0C-4209-48CA-98A6-2A90F72B5492", 80, 160, "PropsAddStep", "+5"},
    {Double, "B9C883CD-731A-46BB-B31B-3BC09AEFAE9F", 120, 240, "PropsDouble", "double"},
    {Defibrillator, "D87C78B1-C547-4DFA-82FE-65ED96A333F1", 60, 120, "PropsDefibrillator", "elect"},
    {Sonar, "B30A9F24-6E8E-420C-964E-F7B6F9370B87", 60, 120, "PropsSonar", "sonar"},
    {Depressant, "FA409EF7-7480-45A3-8617-9F54335A83AB", 60, 120, "PropsDepressant", "antidote"},
    {Torch, "E5305882-A5F5-4347-9475-459EB153B729", 60, 120, "PropsTorch", "fire"},
    {Hammer, "E7F46C10-CCC5-47C6-BA7F-E47A50DFCA85", 60, 120, "PropsHammer", "hammer"},
    {Incubator, "FC7E6525-F223-4632-8198-E1F818B36FD4", 60, 120, "PropsIncubator", "incubator"},
    {Shovel, "B5C6952F-0E20-4C41-99E1-B4C0110E7564", 60, 120, "PropsShovel", "shovel"},
    {Somnifacient, "F37FBE46-B4B3-4AC7-B5FD-9314CC50006A", 60, 120, "PropsSomnifacient", "pill"},
    {Spongia, "FBDDFB61-E512-497A-839A-2CF4525725C7", 60, 120, "PropsSpongia", "spongia"},
    {Psychedelic, "B95D5393-5301-4528-81F3-2A9D8AFEA8A5", 60, 120, "PropsPsychedelic", "shell"},
    {Sucker, "C49C1F0A-3055-4EDD-9D39-E2DEE43D57CE", 60, 120, "PropsSucker", "sucker"},
    {Weeder, "DC6A7CAD-3A0A-43BB-8DF9-B65F93B4A181", 60, 120, "PropsWeeder", "weeder"},
};

const Entry& entryOf(PropsType type) {
    // Searches by type, so the rows may stand in any order.
    const auto* entry = std::ranges::find(catalogue, type, &Entry::type);
    return entry == std::end(catalogue) ? unknown : *entry;
}

StoredValue storedCount(PropsType type) {
    return {StoreGroup::base, getTheKey(type)};
}

std::string wordsAbout(PropsType type, std::string_view keySuffix) {
    const auto key = entryOf(type).nameKey;
    // The name key with a suffix is the text's key: PropsNet and Intro give PropsNetIntro.
    // Diamonds have no name key and skip the lookup.
    return key.empty() ? "" : localized(fmt::format("{}{}", key, keySuffix));
}

} // namespace

std::string_view getTheKey(PropsType type) {
    return entryOf(type).key;
}

int numOfProps(PropsType type) {
    const auto count = storedCount(type);
    // Null means never written, which differs from a stored 0: a new player gets 60 diamonds, one
    // who has spent them all gets none. If the write fails, 0 is reported, so diamonds that were
    // not stored are not shown.
    if (type == Diamonds && count.value().isNull()) return count.setNumber(startingDiamonds) ? startingDiamonds : 0;
    return count.number().value_or(0);
}

bool changeNumOfProps(PropsType type, int delta) {
    // Summed in 64 bits, so that a gain on a full int is refused instead of overflowing:
    // 2147483647 plus 1 does not fit. Spending 5 of 3 gives -2 and is refused too.
    const auto sum = std::int64_t{numOfProps(type)} + delta;
    if (sum < 0 || !std::in_range<int>(sum)) return false;

    // A gain that cannot be saved yet is kept for the next write; a spend is taken back.
    const bool spending = delta < 0;
    if (!(spending ? storedCount(type).commitNumber(sum) : storedCount(type).setNumber(sum))) return false;
    // One spend counts as one use, whatever its size. Diamonds are left out, as paying is not
    // using a prop.
    if (spending && type != Diamonds) TaskInfo::getInstance().realizeDailyTask(DailyTaskType::UseProps, 1);
    // Only after the write, so that listeners calling numOfProps() read the new count.
    engine().events().dispatch(getTheKey(type));
    return true;
}

void credit(const RewardBundle& bundle) {
    // Each entry is changed and announced on its own; one that fails does not stop those after it.
    for (const auto& [type, amount] : bundle) changeNumOfProps(type, amount);
}

int priceOfCoins(PropsType type) {
    return entryOf(type).price;
}

std::vector<int> getSaleDiscount(PropsType type) {
    const auto& entry = entryOf(type);
    if (entry.priceBeforeSale == 0) return {};
    return {entry.priceBeforeSale, entry.price};
}

int livesInPack(PropsType type) {
    switch (type) {
    case LifePrimary: return 1;
    case LifeIntermediate: return 3;
    case LifeAdvanced: return 5;
    default: return 0;
    }
}

std::string getSpriteName(PropsType type, PropsSize size) {
    const auto stem = entryOf(type).pictureStem;
    if (stem.empty()) return "";
    switch (size) {
    case PropsSize::Large: return fmt::format("{}-props-{}.png", type == Diamonds ? "common" : "buy", stem);
    case PropsSize::Medium: return fmt::format("common-props-{}.png", stem);
    case PropsSize::Small:
        if (type == Diamonds) return "common-diamond-m.png";
        // Depends on the order of PropsType: types up to Double have a small picture. A type
        // inserted before Double would be given a file name here as well.
        return type <= Double ? fmt::format("task-props-{}.png", stem) : "";
    }
    return "";
}

std::string getName(PropsType type) {
    return wordsAbout(type, "");
}

std::string getIntro(PropsType type) {
    return wordsAbout(type, "Intro");
}

} // namespace qv::PropsInfo
