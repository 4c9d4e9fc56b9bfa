// Frame times of a run, for `--stats`: the time from one frame's start to the
// next, so a window with vsync shows what the player gets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ember {

class FrameStats {
public:
    void Add(double seconds) { frames_.push_back(seconds); }
    size_t Count() const { return frames_.size(); }
    // The q-quantile (0..1) of the frame times in milliseconds; 0 without frames.
    double QuantileMs(double q) const;
    // "frames 600, median 4.21 ms, p95 6.80 ms (237.5 fps at the median)"
    std::string Report() const;
    // Seconds from the platform's creation to the end of the first drawn frame.
    double firstFrameSeconds = 0;

private:
    std::vector<double> frames_;
};

// The resident memory of this process in megabytes (0 where unknown).
double ResidentMegabytes();

}  // namespace ember
