// Links the save to the running game (see GameSaveLinks.h).
#include "game/GameSaveLinks.h"

#include <algorithm>

#include "game/config/CfgMgr.h"
#include "game/config/ManLowMadeCfg.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/rules/economy/YearMeal.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/GameDataMgr.h"

namespace emberdeck {

CardData CardSaveData(const Card& card) {
    CardData d;
    // TableStacks leaves out cards without a configuration before it calls this, so the id 0 can
    // only reach a direct caller.
    d.id = card.cfg ? card.cfg->id : 0;
    d.pos = card.Position();
    d.blood = card.blood;
    d.provideFood = card.provideFood;
    d.diePersonId = card.diePersonId;
    // Remembered actions of other types are passed over and not saved. With no ManLowMade entry,
    // both gathering fields keep the defaults of CardData.
    for (const DoneActionInfo& done : card.doneActionList) {
        if (done.actionType != CardAction::ManLowMade)
            continue;
        d.lowMadeCfgId = done.actionCfgId;
        d.lowRemainAmount = done.remainAmount;
        break;
    }
    return d;
}

std::vector<CardGroup> TableStacks() {
    std::vector<CardGroup> stacks;
    if (!CardLifeLogic::Ins)
        return stacks;
    for (Card* card : CardLifeLogic::Ins->cardsList) {
        // A card with groupCard set is written by its root's pass below; taking it here as well
        // would save it twice.
        if (!card || !card->cfg || card->groupCard)
            continue;  // stacked cards go with their root
        CardGroup group;
        group.cardsData.push_back(CardSaveData(*card));
        // A child that is gone or has no configuration is dropped and the rest close up: a root
        // with three children, one of them gone, saves three cards.
        for (const ember::Ref<Card>& child : card->childCardsList)
            if (Card* c = child.Get(); c && c->cfg)
                group.cardsData.push_back(CardSaveData(*c));
        stacks.push_back(std::move(group));
    }
    return stacks;
}

// The lambdas capture nothing and look up the managers at each call, so the links may be made
// before the managers exist.
SaveLinks GameSaveLinks() {
    SaveLinks l;
    l.curChapter = [] { return GameDataMgr::Ins ? GameDataMgr::Ins->curChapter : 1; };
    l.tableStacks = [] { return TableStacks(); };
    l.spendDays = [] { return GameTimerMgr::Ins ? GameTimerMgr::Ins->spendDays : 1; };
    l.yearTimer = [] { return GameTimerMgr::Ins ? GameTimerMgr::Ins->countCurYearTime : 0.0f; };
    // Without a clock this answers true, while sellingPhase answers false without a YearMeal.
    l.gameOnTable = [] { return !GameTimerMgr::Ins || GameTimerMgr::Ins->isPlayingGame; };
    l.sellingPhase = [] { return YearMeal::Ins && YearMeal::Ins->isSellingCards; };
    l.goldAmount = [] { return GameDataMgr::Ins ? GameDataMgr::Ins->goldAmount : 0; };
    // Each Borrow value is listed once, at its first occurrence: 5, 7, 5 gives 5, 7.
    l.gatheredPileIds = [] {
        std::vector<int> ids;
        if (CfgMgr::Instance)
            for (const auto& [id, cfg] : CfgMgr::Instance->manLowMadeCfgDic)
                if (cfg && std::find(ids.begin(), ids.end(), cfg->Borrow) == ids.end())
                    ids.push_back(cfg->Borrow);
        return ids;
    };
    return l;
}

}  // namespace emberdeck
