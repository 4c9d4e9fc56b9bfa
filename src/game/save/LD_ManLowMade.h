// Finished low productions (gatherings) per pile card id in the running game
// ("ManLowMadeTimes_{id}").
#pragma once

namespace emberdeck {

class LD_ManLowMade {
public:
    int CountLowPickTimes(int lowCardId);  // adds one, returns the new count
    void Clear();                          // the counters of every pile a gathering row works
};

}  // namespace emberdeck
