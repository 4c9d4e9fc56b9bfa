// A store offer of magic stones (table "商店配置表"); offer 105 also removes ads.
#pragma once

#include <string>

#include "game/config/BaseCfg.h"
#include "game/config/StoreBuyType.h"

namespace emberdeck {

struct StoreCfg : BaseCfg {
    static constexpr int kLastStoneOfferId = 104;
    static constexpr int kDisableAdOfferId = 105;

    StoreBuyType buyType = StoreBuyType::OnlyBuyStone;  // from the id, not a key
    float MoneyPrice = 0;  // real-money price (key "Price"), shown with two decimals
    int NormalAmount = 0;  // magic stones the offer gives
    int FreeAmount = 0;    // extra stones on top (0: none)
    std::string Info;      // kept with the record; nothing shows it

    void Parse(const CfgRow& row) override;
};

}  // namespace emberdeck
