/*
 * Turns a bot's tallies, one JSON object a line, into an SVG chart of win rates. The input is
 * first read whole into a map sorted by level, whose highest level sets the horizontal scale. One
 * pass over the map then gives a dot for each level and a point of the smoothed line. The axes
 * come first in the SVG, so that dots and line cover them.
 */
#include "levelgen/pictures/Plot.h"

#include <cmath>

#include <fmt/core.h>
#include <rapidjson/document.h>

namespace qv::levelgen {
namespace {

constexpr double plotLeft = 50;
constexpr double plotTop = 36;
constexpr double plotWidth = 880;
constexpr double plotHeight = 280;
constexpr int smoothing = 10; // levels to each side

using Shares = std::map<int, double>; // by level

Result<Shares> readWinRates(std::istream& tallies) {
    Shares rates;
    for (std::string line; std::getline(tallies, line);) {
        rapidjson::Document tally;
        // The iterative parser keeps deeply nested input from using up the call stack. After a
        // parse error the document is null, so number() gives -1 and the line is refused.
        tally.Parse<rapidjson::kParseIterativeFlag>(line.c_str());
        const auto number = [&](const char* key) {
            return tally.IsObject() && tally.HasMember(key) && tally[key].IsInt() ? tally[key].GetInt() : -1;
        };
        if (number("level") < 1 || number("runs") < 1 || number("wins") < 0)
            return Failure{"this is no line of playtest --json: " + line};
        // A level that comes twice keeps its last tally.
        rates[number("level")] = static_cast<double>(number("wins")) / number("runs");
    }
    if (rates.empty()) return Failure{"there are no results to plot"};
    return rates;
}

double meanAround(const Shares& rates, int level) {
    // The window counts level numbers, not entries, and holds fewer near the ends: around level 3
    // it runs from -7 to 13 and finds 13 levels at most. The level itself must be in the map, or
    // there may be nothing to divide by.
    const Shares near(rates.lower_bound(level - smoothing), rates.upper_bound(level + smoothing));
    double sum = 0;
    for (const auto& [other, rate] : near) sum += rate;
    return sum / near.size();
}

} // namespace

Result<std::string> plotDifficulty(const Plan& plan, std::istream& tallies) {
    const auto rates = readWinRates(tallies);
    if (!rates) return rates.failure();
    const int levels = rates->rbegin()->first;
    // With 200 levels, level 50 lands at 50 + 880 * 50 / 200 = 270.
    const auto x = [&](int level) { return std::lround(plotLeft + plotWidth * level / levels); };
    // SVG counts y downwards, so a share of 1 is at 36 and 0 at 316.
    const auto y = [](double share) { return std::lround(plotTop + plotHeight * (1 - share)); };

    std::string axes;
    for (int percent = 0; percent <= 100; percent += 25) {
        axes +=
            fmt::format("<path d=\"M{0} {1}h{2}\" stroke=\"#ddd\"/><text x=\"{3}\" y=\"{1}\" dy=\"4\">{4} %</text>\n",
                        plotLeft, y(percent / 100.0), plotWidth, plotLeft / 2, percent);
    }
    for (int level = 50; level <= levels; level += 50)
        axes += fmt::format("<text x=\"{}\" y=\"{}\">{}</text>\n", x(level), y(0) + 18, level);

    std::string composed;
    std::string handMade;
    std::string mean;
    for (const auto& [level, rate] : *rates) {
        // The tallies may go beyond the plan, so the index is checked first. A path of no length
        // with round caps shows as a dot.
        const bool byHand = level <= std::ssize(plan.recipes) && plan.recipes[level - 1].isHandMade();
        (byHand ? handMade : composed) += fmt::format("M{} {}h0", x(level), y(rate));
        mean += fmt::format("{},{} ", x(level), y(meanAround(*rates, level)));
    }
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="950" height="350" font-family="sans-serif" font-size="12" text-anchor="middle">
<rect width="950" height="350" fill="#fff"/>
<text x="490" y="18" font-size="14">Games won by the greedy bot, level by level (orange: hand-made boards; line: mean of {} levels)</text>
{}<path d="{}" stroke="#7db8dd" stroke-width="4" stroke-linecap="round"/>
<path d="{}" stroke="#f08a24" stroke-width="5" stroke-linecap="round"/>
<polyline points="{}" fill="none" stroke="#14476b" stroke-width="2"/>
</svg>
)",
        2 * smoothing + 1, axes, composed, handMade, mean);
}

} // namespace qv::levelgen
