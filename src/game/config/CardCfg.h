// One kind of card (table "卡牌基础配置表", one per language): its kind, stacking,
// food, gold, fight values and texts. A broken row does not stop the load: the
// fields read before the fault are kept, the rest keep their defaults.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/config/BaseCfg.h"
#include "game/core/CardType.h"

namespace emberdeck {

struct CardCfg : BaseCfg {
    CardType cardType = CardType::Special;  // from the id range, not read
    bool IsCanStack = false;                // cards of this id gather into one stack
    // Food: the order it is eaten in; idea: the card-tree record it teaches;
    // magic circles (5, 6): places added to the card limit.
    int Priority = 0;
    std::string Name;       // display name
    int Class = 0;          // CardClassCfg id it is listed under
    int SellGold = 0;       // gold it sells for
    int ProvideFood = 0;    // food value
    int CostFood = 0;       // food needed at a year's end
    int Blood = 0;          // hit points
    float AttackSpeed = 0;  // seconds between two attacks
    // The two damage values a hit picks from; absent for the text "0".
    std::optional<std::array<int, 2>> DamageRange;
    float HitPercent = 0;  // chance to hit, in percent
    std::string Desc;      // description, backslash-n already turned into line breaks

    // Catches every fault of the row: logs "异常：" and the id, keeps what was read.
    void Parse(const CfgRow& row) override;
};

}  // namespace emberdeck
