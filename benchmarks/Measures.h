#pragma once

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace Driftwood {

/// What one scenario has measured, by name. Times are in milliseconds.
using Figures = std::map<std::string, double>;

/// The processor time that all threads of this process have had. Waiting for a busy machine doesn't count.
inline double CpuMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// A stretch of frames or of waiting. A brief run, with BENCH_BRIEF set, makes each a hundredth as long but at least
/// two: it only shows that every scenario runs to its end, and its figures mean nothing.
template <class Count>
Count Stretch(Count full) {
    return std::getenv("BENCH_BRIEF") ? std::max<Count>(full / 100, 2) : full;
}

inline double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

inline double Percentile(std::vector<double> samples, size_t percent) {
    std::ranges::sort(samples);
    return samples.at((samples.size() - 1) * percent / 100);
}

} // namespace Driftwood
