// The fixed numbers of the table: its region, card sizes, the stack step, timings
// and prices. Only the two side edges change, when a wide screen is fitted.
#pragma once

#include "engine/core/Math.h"

namespace emberdeck {

struct GameConst {
    // Table region, world units: where the middle of a resting card may lie. The
    // screen fitting moves the side edges out to the side strips on screens wider
    // than 16:9.
    static constexpr float kDefaultLeftX = -4.0249f;
    static constexpr float kDefaultRightX = 4.0445f;
    static inline float gameRegionLeftX = kDefaultLeftX;
    static inline float gameRegionRightX = kDefaultRightX;
    // The HUD (the top row with the sell button and the card bags, the counters'
    // plate, the idea tip line) lies wholly above hudBottomY. A resting card never
    // reaches under it: its top edge and the progress bar above it stay below.
    static constexpr float hudBottomY = 1.49f;
    static constexpr float cardTopReach = 0.63f;  // centre to the top of the progress bar
    static constexpr float gameRegionTopY = hudBottomY - cardTopReach;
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
    // A table with more cards than that is crowded: its cards pass through each
    // other and lie where they are put, with nothing pushing them apart.
    static constexpr bool TableCrowded(int cardsOnTable) {
        return cardsOnTable > PhysicalCardsAmount;
    }
    static constexpr float ClickCardSpaceTime = 0.25f;
    static constexpr int MaxRefuseTime = 2;

    // Restores the edges a previous game's screen fitting may have moved.
    static void ResetRegion() {
        gameRegionLeftX = kDefaultLeftX;
        gameRegionRightX = kDefaultRightX;
    }
};

}  // namespace emberdeck
