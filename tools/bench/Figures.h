#pragma once

#include <map>
#include <string>

namespace qv {

// By "benchmark: counter". The counters "time" and "cpu" are those of one iteration, in the benchmark's own unit.
using Measurements = std::map<std::string, double>;

// The table of docs/performance.md: each figure beside its floor and its limit.
void printFigures(const Measurements& measurements);

} // namespace qv
