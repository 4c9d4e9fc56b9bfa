// What an animal or monster leaves when it is killed; the record id is the
// card id of the killed card. (table "非人类死亡配置表").
#pragma once

#include <vector>

#include "game/config/BaseCfg.h"

namespace emberdeck {

struct NotManDieCfg : BaseCfg {
    std::vector<CardAmount>
        OutIdList;      // seed list of the cards left; a negative card id leaves nothing
    int OutAmount = 0;  // how many cards are drawn from it

    void Parse(const CfgRow& row) override;
};

}  // namespace emberdeck
