// The eight throw slots around a point where a new card may land, minus those
// that would leave the table.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace emberdeck {

enum class CardThrowDir {
    Top0 = 0,
    Top1 = 1,
    Top2 = 2,
    Center3 = 3,
    Bottom4 = 4,
    Bottom5 = 5,
    Bottom6 = 6,
    Center7 = 7,
};

class CardThrowPos {
public:
    // The directions allowed at the last request; rebuilt on every request.
    static inline std::vector<CardThrowDir> canThrowList;

    // A random allowed slot, never straight above or below the point.
    static ember::Vec3 GetANewCardRandomThrowPos(ember::Vec3 centerCardPos);
    // Appends the slot of each given direction in its order; with none given, of every
    // allowed direction (middle column kept) in value order.
    static void GetThrowPosList(ember::Vec3 centerCardPos, std::vector<ember::Vec3>& throwPosList,
                                const std::vector<CardThrowDir>* throwDirList);
    static void GetCanThrowDirs(ember::Vec3 centerCardPos, bool isMoveMiddleCol);
    static ember::Vec3 SlotOf(ember::Vec3 centerCardPos, CardThrowDir dir);
};

}  // namespace emberdeck
