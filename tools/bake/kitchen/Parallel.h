#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/Result.h"

namespace qv::bake {

// Calls `work` for every item on all cores, and returns the results in the items' order.
template <class Item, class Work>
auto inParallel(const std::vector<Item>& items, Work work) {
    std::vector<decltype(work(items[0]))> results(items.size(), Failure{});
    std::atomic<std::size_t> next = 0;
    const auto takeTurns = [&] {
        for (std::size_t i; (i = next++) < items.size();) results[i] = work(items[i]);
    };
    std::vector<std::jthread> threads;
    while (threads.size() + 1 < std::min<std::size_t>(items.size(), std::thread::hardware_concurrency())) {
        threads.emplace_back(takeTurns);
    }
    takeTurns();
    threads.clear();
    return results;
}

} // namespace qv::bake
