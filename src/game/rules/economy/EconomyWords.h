// The interface words the year cycle and the economy show, by their ids in the
// UIWord table. Each word carries a digit where its number goes.
#pragma once

namespace emberdeck {

struct EconomyWords {
    static constexpr int EatFoodTitle = 111;  // "1": the year
    static constexpr int EatFoodTime = 112;
    static constexpr int NewYear = 113;   // "2": the coming year
    static constexpr int HudYear = 28;    // "1": the year, on the HUD
    static constexpr int SellTips = 114;  // "2": cards over the limit
    static constexpr int SellText = 115;  // "2": cards over the limit
    static constexpr int GameOver = 117;  // "3": the year reached
    static constexpr int NotEnoughStone = 125;
    static constexpr int LastMinute = 156;  // written on the table in the year's last minute
};

}  // namespace emberdeck
