// What a bot keeps of the years going by: the year it last saw and the frame it
// changed in. A game in which no year has ended for ten years' worth of frames
// is stuck (a year at double speed is 90 seconds).
#pragma once

namespace emberdeck {

class YearWatch {
public:
    // The year now (0 without a clock).
    static int Year();

    // Starts watching at this frame, from the year now.
    explicit YearWatch(long long frame);
    // Looks at the year after a move; returns how many years began since the last look.
    int Look(long long frame);
    // Frames since the year last changed.
    long long Since(long long frame) const { return frame - changedAt_; }
    bool Stuck(long long frame) const;

private:
    int year_;
    long long changedAt_;
};

}  // namespace emberdeck
