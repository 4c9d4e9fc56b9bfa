// The three uses of the ad-or-stones gate; the value indexes the gate's pictures.
#pragma once

namespace emberdeck {

enum class ADType {
    RecoverLife = 0,  // bring a dead person back at the revive altar
    RefreshCard = 1,  // draw a bought card bag again
    BaoXiangKey = 2,  // break a treasure chest open
};

inline constexpr int kADTypeCount = 3;

}  // namespace emberdeck
