// A card that produces on its own in a loop (animals in the animal house) (table "自动产出配置表").
#pragma once

#include "game/config/BaseCfg.h"

namespace emberdeck {

struct AutoMadeCfg : BaseCfg {
    int Maker = 0;        // the card id that produces; the first record with it applies
    int Out = 0;          // the card id produced each time
    float SpaceTime = 0;  // seconds between two outputs

    void Parse(const CfgRow& row) override;
};

}  // namespace emberdeck
