// Advances game and real time by one frame.
#include "engine/time/Clock.h"

#include <cmath>

namespace ember {

void Clock::Advance(float unscaledDelta) {
    // A stalled or confused host clock must not run time backwards or poison it.
    if (!std::isfinite(unscaledDelta) || unscaledDelta < 0)
        unscaledDelta = 0;
    unscaled_ = unscaledDelta;
    delta_ = unscaledDelta * timeScale_;
    time_ += delta_;
    realTime_ += unscaled_;
    ++frames_;
}

}  // namespace ember
