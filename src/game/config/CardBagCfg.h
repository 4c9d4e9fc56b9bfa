// A card bag bought with gold, unlocked by finished tasks (table "卡包配置表").
#pragma once

#include <string>
#include <vector>

#include "game/config/BaseCfg.h"

namespace emberdeck {

struct CardBagCfg : BaseCfg {
    std::string Name;                       // display name
    int NeedGold = 0;                       // gold price
    int TaskAmount = 0;                     // finished tasks needed to unlock the bag
    std::vector<CardAmount> NormalOutList;  // seed list of the ordinary cards
    int NormalOutAmount = 0;                // draws from NormalOutList per bag
    // Seed list of the special cards; ideas the player already has are left out of the draw.
    std::vector<CardAmount> SpecialList;
    int SpecialAmount = 0;  // draws from SpecialList per bag (0: none)

    void Parse(const CfgRow& row) override;
};

}  // namespace emberdeck
