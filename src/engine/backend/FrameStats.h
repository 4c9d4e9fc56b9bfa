// Frame times of a run, for `--stats`: the time from one frame's start to the
// next, so a window with vsync shows what the player gets. Nothing is kept until
// Keep() asks for it, and then a fixed table of counts (frame times in steps of
// one per cent), so a run of any length costs the same few kilobytes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace ember {

class FrameStats {
public:
    void Keep() { keeping_ = true; }
    bool Keeping() const { return keeping_; }
    void Add(double seconds);
    size_t Count() const { return count_; }
    // The q-quantile (0..1) of the frame times in milliseconds, within one per
    // cent; 0 without frames.
    double QuantileMs(double q) const;
    // "frames 600, median 4.21 ms, p95 6.80 ms (237.5 fps at the median)", in
    // microseconds ("median 41.3 us") when the median frame is shorter than 1 ms.
    std::string Report() const;
    // Seconds from the platform's creation to the end of the first drawn frame.
    double firstFrameSeconds = 0;

private:
    // Bucket k holds the times from kFloor * kStep^k up to the next bucket's start:
    // 100 ns to about 100 s.
    static constexpr double kFloor = 1e-7;
    static constexpr double kStep = 1.01;
    static constexpr size_t kBuckets = 2100;
    bool keeping_ = false;
    size_t count_ = 0;
    std::array<uint32_t, kBuckets> counts_{};
};

// The resident memory of this process in megabytes (0 where unknown).
double ResidentMegabytes();

}  // namespace ember
