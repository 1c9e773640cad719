#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace vimra::mkfolder {

// Runs body(i) for i in [0, count) on all cores. The work split never influences
// the result: each index writes only its own output.
template <class Body>
void parallel_for(int count, Body body) {
    const int workers = std::max(1,
                                 std::min<int>(count, static_cast<int>(std::thread::hardware_concurrency())));
    std::atomic<int> next{0};
    auto run = [&] {
        for (int i = next++; i < count; i = next++) body(i);
    };
    std::vector<std::thread> pool;
    for (int w = 1; w < workers; ++w) pool.emplace_back(run);
    run();
    for (auto& t : pool) t.join();
}

}  // namespace vimra::mkfolder
