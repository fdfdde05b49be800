#pragma once

#include <functional>
#include <string_view>

namespace qv::playtest {

int allCores();

// Calls `work` for 0 to count - 1 on `jobs` threads. What it returns is then called for each in order, one at a time,
// so that the output does not depend on the threads. A terminal is shown a progress bar meanwhile.
using Report = std::function<void()>;
void runJobs(int count, int jobs, const std::function<Report(int)>& work);

} // namespace qv::playtest
