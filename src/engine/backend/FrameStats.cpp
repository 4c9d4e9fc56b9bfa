// Frame time statistics and resident memory (see FrameStats.h).
#include "engine/backend/FrameStats.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

namespace ember {

// Sums up recorded frame times: QuantileMs picks one by rank from a partly sorted copy, and Report
// joins two such picks with the first frame's time and the process's resident memory.
double FrameStats::QuantileMs(double q) const {
    if (frames_.empty())
        return 0;
    std::vector<double> v = frames_;
    // Nearest rank: 10 frames at q 0.95 give 8.55 + 0.5, so index 9, the slowest.
    size_t k = std::min(v.size() - 1, size_t(q * double(v.size() - 1) + 0.5));
    std::nth_element(v.begin(), v.begin() + long(k), v.end());
    return v[k] * 1000.0;
}

std::string FrameStats::Report() const {
    double med = QuantileMs(0.5), p95 = QuantileMs(0.95);
    char buf[200];
    std::snprintf(buf, sizeof buf,
                  "frames %zu, median %.2f ms, p95 %.2f ms (%.1f fps at the median), first frame "
                  "%.3f s, resident %.1f MB",
                  frames_.size(), med, p95, med > 0 ? 1000.0 / med : 0.0, firstFrameSeconds,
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
