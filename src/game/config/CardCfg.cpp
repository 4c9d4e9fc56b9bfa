// Reads one card row. A fault inside the row keeps the card: the fields read
// before it stay, the rest keep their defaults, so one bad text does not take the
// whole card table down.
#include "game/config/CardCfg.h"

#include <string_view>

#include "engine/log/Log.h"
#include "game/config/CfgNumber.h"

namespace emberdeck {

namespace {
// The damage text "min,max"; extra values are ignored.
void ParseDamageRange(std::string_view text, std::array<int, 2>& range) {
    const size_t comma = text.find(',');
    range[0] = CfgNumber::ParseInt(text.substr(0, comma));
    if (comma == std::string_view::npos)
        throw CfgError("\"DamageRange\" needs two values");
    std::string_view rest = text.substr(comma + 1);
    range[1] = CfgNumber::ParseInt(rest.substr(0, rest.find(',')));
}
}  // namespace

void CardCfg::Parse(const CfgRow& row) {
    try {
        id = row.Int("ID");
        cardType = CardTypeOfId(id);
        IsCanStack = row.Flag("IsCanStack");
        Priority = row.Int("Priority");
        Name = row.Text("Name");
        Class = row.Int("Class");
        SellGold = row.Count("SellGold", -1, CountRange::kValue);
        ProvideFood = row.Count("ProvideFood", 0, CountRange::kValue);
        CostFood = row.Count("CostFood", 0, CountRange::kValue);
        Blood = row.Count("Blood", 0, CountRange::kValue);
        AttackSpeed = row.Real("AttackSpeed");
        const std::string& damage = row.Text("DamageRange");
        if (damage != "0")
            ParseDamageRange(damage, DamageRange.emplace(std::array<int, 2>{}));
        HitPercent = row.Real("HitPercent");
        Desc = ReplaceLineBreaks(row.Text("Desc"));
    } catch (const std::exception& e) {
        // The id first, as ever, then where the fault is: the file, the record, the key.
        ember::Log::Error("异常：" + std::to_string(id) + " (" + row.Where() + ": " + e.what() +
                          ")");
        ember::Log::Info("card " + std::to_string(id) + ": " + e.what());
    }
}

}  // namespace emberdeck
