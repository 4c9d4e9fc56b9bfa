// Drawing and making the outputs of production (see ProductionOutput.h).
#include "game/rules/production/ProductionOutput.h"

#include <string>

#include "engine/log/Log.h"
#include "game/config/CfgMgr.h"
#include "game/core/SpecialCardId.h"
#include "game/kit/EffectMgr.h"
#include "game/rules/table/StackSceneMgr.h"

namespace emberdeck {

void ProductionOutput::LogMissingCard(int cardId, const char* what, int rowId) {
    ember::Log::Error(std::string("异常: ") + what + " row " + std::to_string(rowId) +
                      " makes card " + std::to_string(cardId) +
                      ", which the card table lacks; nothing is made");
}

// With no CfgMgr loaded, every id but gold is refused, so Make then logs it and returns false.
bool ProductionOutput::CanMake(int cardId) {
    if (cardId == SpecialCardId::Gold)
        return true;  // gold is added, never a card
    return CfgMgr::Instance && CfgMgr::Instance->cardCfgDic.ContainsKey(cardId);
}

bool ProductionOutput::Make(ember::Vec3 pos, int cardId, bool withSmoke, const char* what,
                            int rowId) {
    // This test comes before smoke and placing, so a refused output leaves no trace on the table.
    if (!CanMake(cardId)) {
        LogMissingCard(cardId, what, rowId);
        return false;
    }
    if (withSmoke)
        Smoke(pos);
    // The result reflects only the CanMake test: with no StackSceneMgr nothing is placed, yet
    // callers still count the output as made.
    if (StackSceneMgr::Ins)
        StackSceneMgr::Ins->CreateANewCard(pos, cardId, nullptr);
    return true;
}

bool ProductionOutput::IsExactlyOne(const std::vector<CardAmount>& list, int cardId) {
    // The size test comes first, so an empty list is never indexed. One entry of amount 2 fails,
    // and so do two entries of amount 1.
    return list.size() == 1 && list[0].cardId == cardId && list[0].amount == 1;
}

void ProductionOutput::Smoke(ember::Vec3 pos) {
    if (EffectMgr::Ins)
        EffectMgr::Ins->ShowSmokeEffect(pos, false);
}

}  // namespace emberdeck
