// Frame time: scaled game time (frame time times the time scale) and real time
// that ignores the scale. The backend advances it once per frame.
#pragma once

#include <cstdint>

namespace ember {

class Clock {
public:
    void Advance(float unscaledDelta);  // one frame of real seconds

    float DeltaTime() const { return delta_; }  // scaled
    float UnscaledDeltaTime() const { return unscaled_; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s; }
    double Time() const { return time_; }          // game seconds since start
    double RealTime() const { return realTime_; }  // real seconds since start
    int64_t FrameCount() const { return frames_; }

private:
    float delta_ = 0, unscaled_ = 0, timeScale_ = 1;
    double time_ = 0, realTime_ = 0;
    int64_t frames_ = 0;
};

}  // namespace ember
