/*
 * Turns the measurements into a printed table with a verdict for each figure that has a limit. The
 * constant table names what to look up. For each entry printFigure fetches the value, divides it
 * by its floor if it has one, and holds the result against the limit. A missed limit changes only
 * the printed text, since nothing is returned to the caller.
 */
#include "Figures.h"

#include <optional>

#include <fmt/format.h>

namespace qv {
namespace {

// A range whose ends both belong to it and may each be absent.
struct Limit {
    std::optional<double> least;
    std::optional<double> most;

    // An absent bound is replaced by the value itself, so its comparison holds for every number.
    // With only most = 2.5 set, 2.5 passes and 2.51 doesn't. A NaN, such as 0 / 0 from an empty
    // floor, compares false even with itself and so is never allowed.
    bool allows(double value) const { return value >= least.value_or(value) && value <= most.value_or(value); }
    // An empty text stands for no limit at all, and printFigure relies on that to leave the
    // verdict blank.
    std::string text() const {
        if (least && most) return fmt::format("{} to {}", *least, *most);
        return most ? fmt::format("at most {}", *most) : least ? fmt::format("at least {}", *least) : "";
    }
};

constexpr Limit none;

// The bound that isn't named stays empty, so the limit is open on that side.
constexpr Limit atMost(double value) {
    return {.most = value};
}

constexpr Limit atLeast(double value) {
    return {.least = value};
}

// Where there is a floor, the limit is on the ratio to it.
struct Figure {
    const char* title;
    // Only a label: nothing is converted. It has to be the unit in which the benchmark reports,
    // and the floor has to be in the same one, or the ratio means nothing.
    const char* unit;
    Limit limit;
    // This and the floor are keys of Measurements and must match them character for character,
    // with the arguments after the name, as in "serverAnswer/loadRank 1000: cpu". A misspelt key
    // shows up only as "not measured".
    const char* measured;
    // Null if the figure has no floor; the limit then applies to the measured value itself.
    const char* floor = nullptr;
};

constexpr const char* bareStart = "desktop/start: bare_shown_ms";

// clang-format off
constexpr Figure figures[] = {
    {"first start to the map / bare window", "ms", none, "desktop/start: first_shown_ms", bareStart},
    {"later start to the map / bare window", "ms", none, "desktop/start: later_shown_ms", bareStart},
    // The splash waits a tenth of a second in whole frames, which no machine makes shorter.
    {"first start: the splash's wait", "ms", {100, 117}, "desktop/start: first_splash_wait_ms"},
    {"later start: the splash's wait", "ms", {100, 117}, "desktop/start: later_splash_wait_ms"},
    {"first start, less that wait / bare window", "ms", atMost(2.5), "desktop/start: first_rest_ms", bareStart},
    {"later start, less that wait / bare window", "ms", atMost(2.5), "desktop/start: later_rest_ms", bareStart},
    {"peak memory / bare window", "MB", atMost(2), "desktop/trips: peak_mb", "desktop/start: bare_peak_mb"},
    {"memory after 100 trips / before", "MB", atMost(1.01),
     "desktop/trips: resident_after_mb", "desktop/trips: resident_before_mb"},
    {"heap after 100 trips / before", "MB", atMost(1.01),
     "desktop/trips: heap_after_mb", "desktop/trips: heap_before_mb"},
    {"cascade: most draw calls", "", atMost(30), "desktop/cascades: draw_calls"},
    // The frames that save wait for the disk, and a disk may take any time; the others may not.
    {"cascade: own work, 99th percentile", "ms", none, "desktop/cascades: work_p99_ms"},
    {"cascade: the same without the saving frames", "ms", atMost(1),
     "desktop/cascades: work_p99_without_saving_ms"},
    {"cascade: saving frames among 2,000", "", none, "desktop/cascades: saving_frames"},
    {"cascade: frame / 164 quads", "ms", atMost(1.5), "desktop/cascades: frame_ms", "desktop/cascades: floor_ms"},
    {"cascade: the same in processor time", "ms", atMost(1.5),
     "desktop/cascades: frame_cpu_ms", "desktop/cascades: floor_cpu_ms"},
    {"minimised: processor time a second", "ms", atMost(0.1), "desktop/minimised: cpu_ms_a_second"},
    {"minimised: the same for the bare window", "ms", none, "desktop/minimised: bare_cpu_ms_a_second"},
    {"level in play: frames a second", "", none, "desktop/pace: frames_a_second"},
    {"level in play: frame interval, 99th percentile", "ms", none, "desktop/pace: interval_p99_ms"},
    {"map: frame / 164 quads", "ms", none, "desktop/screens: map_frame_ms", "desktop/screens: map_floor_ms"},
    {"dialog over the map / 164 quads", "ms", none,
     "desktop/screens: dialog_frame_ms", "desktop/screens: dialog_floor_ms"},
    {"page over the map / 164 quads", "ms", none, "desktop/screens: page_frame_ms", "desktop/screens: page_floor_ms"},
    {"map: frame at level 616 / level 1", "ms", {0.8, 1.2},
     "map/frame at level 616: time", "map/frame at level 1: time"},
    {"map: draw calls at level 1", "", atMost(25), "map/frame at level 1: draw_calls"},
    {"map: draw calls at level 616", "", atMost(25), "map/frame at level 616: draw_calls"},
    {"map: building it / bare window", "ms", atMost(1), "map/build at level 616: time", bareStart},
    {"headless level: times real time", "", atLeast(1000), "level/headless run 4: times_real_time"},
    {"engine: draw calls for 200 sprites", "", atMost(1), "engine/200 moving sprites: draw_calls"},
    // Were an idle node visited at all, 100,000 of them would cost a thousand times more than nothing.
    {"engine: update with 100,000 idle nodes / none", "ns", atMost(1.5),
     "engine/update with idle nodes 100000: cpu", "engine/update with idle nodes 0: cpu"},
    {"server: loadRank, 100,000 players / 1,000", "us", atMost(3),
     "serverAnswer/loadRank 100000: cpu", "serverAnswer/loadRank 1000: cpu"},
    {"server: loadInfo requests a second", "", none, "serverOverHttp/loadInfo 100000: items_per_second"},
    {"server: loadRank requests a second", "", none, "serverOverHttp/loadRank 100000: items_per_second"},
    {"server: syncPassed requests a second", "", none, "serverOverHttp/syncPassed 100000: items_per_second"},
    {"store: tasks and achievements, without the disk", "us", none, "saveTasksAndAchievements: cpu"},
    {"saving frame: syncs of the disk", "", atMost(6), "savingFrame: syncs"},
    {"saving frame: processor time", "ms", atMost(1.5), "savingFrame: cpu"},
    {"saving frame: time, with the wait for the disk", "ms", none, "savingFrame: time"},
    {"store: 616 results, without the disk", "us", none, "saveEveryLevelsResult: cpu"},
};
// clang-format on

std::string withUnit(double value, const char* unit) {
    // Below 100 there are three significant digits, from there on whole numbers: 0.01234 becomes
    // 0.0123 and 117.4 becomes 117. The format is chosen while running, which is why it needs
    // fmt::runtime in place of the check at compile time.
    return fmt::format(value < 100 ? fmt::runtime("{:.3g} {}") : fmt::runtime("{:.0f} {}"), value, unit);
}

void printRow(std::string_view title, std::string_view measured, std::string_view floor, std::string_view ratio,
              std::string_view limit, std::string_view verdict) {
    // The widths are minimums: a title longer than 49 characters isn't cut but pushes the rest of
    // its row to the right.
    fmt::print("{:<49}{:<11}{:<11}{:<7}{:<15}{}\n", title, measured, floor, ratio, limit, verdict);
}

void printFigure(const Figure& figure, const Measurements& measurements) {
    const auto& [title, unit, limit, measuredName, floorName] = figure;
    // Looked up first because at() throws on a missing key. Benchmarks that were filtered out or
    // failed leave no key, so a partial run still prints the whole table.
    if (!measurements.contains(measuredName) || (floorName && !measurements.contains(floorName))) {
        return printRow(title, "-", "", "", limit.text(), "not measured");
    }
    const double measured = measurements.at(measuredName);
    // Dividing by 1 leaves the value as it is, so one comparison serves figures with and without a
    // floor.
    const double floor = floorName ? measurements.at(floorName) : 1;
    // With 300 ms measured over a floor of 150 ms this is 2, which holds under "at most 2.5".
    const double judged = measured / floor;
    printRow(title, withUnit(measured, unit), floorName ? withUnit(floor, unit) : "",
             floorName ? fmt::format("{:.2f}", judged) : "", limit.text(),
             limit.text().empty()   ? ""
             : limit.allows(judged) ? "holds"
                                    : "FALLS SHORT");
}

} // namespace

void printFigures(const Measurements& measurements) {
    fmt::print("\n");
    // The headings go through printRow too, so they keep to the columns when a width changes.
    printRow("figure", "measured", "floor", "ratio", "limit", "");
    for (const Figure& figure : figures) printFigure(figure, measurements);
}

} // namespace qv
