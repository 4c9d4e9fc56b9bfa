// Frame time statistics and resident memory (see FrameStats.h).
#include "engine/backend/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

namespace ember {

void FrameStats::Add(double seconds) {
    if (!keeping_)
        return;
    const double steps =
        seconds > kFloor ? std::floor(std::log(seconds / kFloor) / std::log(kStep)) : 0;
    const size_t k = std::min(kBuckets - 1, size_t(std::max(0.0, steps)));
    if (counts_[k] == UINT32_MAX)
        return;  // beyond four billion frames of one length: the shape is known
    ++counts_[k];
    ++count_;
}

double FrameStats::QuantileMs(double q) const {
    if (count_ == 0)
        return 0;
    // The same rank as the k-th of the sorted times: rounded, within the count.
    const size_t rank = std::min(count_ - 1, size_t(q * double(count_ - 1) + 0.5));
    size_t seen = 0;
    for (size_t k = 0; k < kBuckets; ++k) {
        seen += counts_[k];
        if (seen > rank)  // the middle of the bucket, on the ratio scale
            return kFloor * std::pow(kStep, double(k) + 0.5) * 1000.0;
    }
    return 0;
}

std::string FrameStats::Report() const {
    const double med = QuantileMs(0.5), p95 = QuantileMs(0.95);
    const bool micro = med < 1.0;
    const double scale = micro ? 1000.0 : 1.0;
    char buf[240];
    std::snprintf(buf, sizeof buf,
                  "frames %zu, median %.*f %s, p95 %.*f %s (%.1f fps at the median), first "
                  "frame %.3f s, resident %.1f MB",
                  count_, micro ? 1 : 2, med * scale, micro ? "us" : "ms", micro ? 1 : 2,
                  p95 * scale, micro ? "us" : "ms", med > 0 ? 1000.0 / med : 0.0, firstFrameSeconds,
                  ResidentMegabytes());
    return buf;
}

double ResidentMegabytes() {
    // VmRSS is in kilobytes; without this file the loop never runs and 0 is returned.
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

}  // namespace ember
