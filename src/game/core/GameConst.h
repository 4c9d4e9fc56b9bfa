// The fixed numbers of the table: its region, card sizes, the stack step, timings
// and prices. Only the two side edges change, once, when a wide screen is fitted.
#pragma once

#include "engine/core/Math.h"

namespace emberdeck {

struct GameConst {
    // Table region, world units. The screen fitting moves the side edges out to the
    // side strips on screens wider than 16:9.
    static inline float gameRegionLeftX = -4.0249f;
    static inline float gameRegionRightX = 4.0445f;
    static constexpr float gameRegionTopY = 1.59636f;
    static constexpr float gameRegionBottomY = -2.06085f;

    static constexpr float cardSizeX = 0.8482f;
    static constexpr float cardSizeY = 1.0745f;
    static constexpr float throwSizeX = 1.3f;
    static constexpr float throwSizeY = 1.2f;
    static constexpr ember::Vec3 cardInitScale{172, 215, 1};
    static constexpr float cardDownSize = 1.06f;
    static constexpr float cardBagNearY = 1.51f;
    static constexpr float offsetY = -0.23f;  // card-local step to the next card of a stack
    static constexpr float uiRootScale = 0.0047f;
    static constexpr float clickZ = -4;  // card-local depth of a held card

    static constexpr int InitCardsLimit = 20;
    static constexpr int AyearSeconds = 120;
    static constexpr int AnimalHouseLimit = 5;
    static constexpr float MarketTime = 5;
    static constexpr int MarketPrice = 2;
    static constexpr int MonsterDoorSpaceYear = 6;
    static constexpr int TaskRewardGold = 1;
    static constexpr int RecoverLifeCostStone = 10;
    static constexpr int RefreshCardCostStone = 10;
    static constexpr int OpenBaoXiangCostStone = 10;
    static constexpr int UnlockIdeaCostStone = 10;
    static constexpr int RecoverAllCostStone = 20;
    static constexpr int PhysicalCardsAmount = 80;
    static constexpr float ClickCardSpaceTime = 0.25f;
    static constexpr int MaxRefuseTime = 2;

    // Restores the edges a previous game's screen fitting may have moved.
    static void ResetRegion() {
        gameRegionLeftX = -4.0249f;
        gameRegionRightX = 4.0445f;
    }
};

}  // namespace emberdeck
