// Work by persons (see CardPersonProduction.h).
#include "game/rules/production/CardPersonProduction.h"

#include <memory>
#include <utility>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "game/config/CardCfg.h"
#include "game/config/CfgMgr.h"
#include "game/config/ManHighMadeCfg.h"
#include "game/config/ManLowMadeCfg.h"
#include "game/core/SpecialCardId.h"
#include "game/rules/production/CardTimedActions.h"
#include "game/rules/production/ProductionOutput.h"
#include "game/rules/progress/AchieveMgr.h"
#include "game/rules/progress/TaskMgr.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/CardLogic.h"
#include "game/rules/table/CardThrowPos.h"
#include "game/rules/tutorial/TutorialWatch.h"

namespace emberdeck {

namespace {

// The person production row whose outputs are a house with a baby on it.
constexpr int kHouseWithBabyRowId = 1;

constexpr const char* kPersonProduction = "person production";
constexpr const char* kGathering = "gathering";

// A freshly made card's own state, as its definition gives it.
CardData NewCardData(int cardId, ember::Vec3 pos) {
    CardData data;
    data.id = cardId;
    data.pos = pos;
    data.diePersonId = SpecialCardId::Person;
    if (CfgMgr::Instance) {
        if (auto cfg = CfgMgr::Instance->cardCfgDic.Find(cardId)) {
            data.blood = cfg->Blood;
            data.provideFood = cfg->ProvideFood;
        }
    }
    return data;
}

// A new family: a house in a free slot around the stack with a baby on it. The
// new stack is matched like a restored one.
bool MakeHouseWithBaby(Card& root, int rowId) {
    for (int id : {SpecialCardId::House, SpecialCardId::Baby}) {
        if (!ProductionOutput::CanMake(id)) {
            ProductionOutput::LogMissingCard(id, kPersonProduction, rowId);
            return false;
        }
    }
    if (!CardLifeLogic::Ins)
        return false;
    const ember::Vec3 slot = CardThrowPos::GetANewCardRandomThrowPos(root.Position());
    CardLifeLogic::Ins->CreateCardGroupByData(
        {NewCardData(SpecialCardId::House, slot), NewCardData(SpecialCardId::Baby, slot)}, false);
    return true;
}

// One output of a person production; false when nothing could be made.
bool ManMadeOutput(Card& root, const ManHighMadeCfg& c, bool isLast) {
    const std::optional<int> id = CardLogic::TryRandomCardFromSeedList(c.OutCardPool);
    if (c.id == kHouseWithBabyRowId)
        return MakeHouseWithBaby(root, c.id);
    if (!id || !ProductionOutput::Make(root.Position(), *id, isLast, kPersonProduction, c.id))
        return false;
    if (TutorialWatch::Ins)
        TutorialWatch::Ins->OnManHighMade(*id);
    return true;
}

ember::Routine ManMadeRoutine(Card* root, std::shared_ptr<const ManHighMadeCfg> c) {
    root->doingAction = CardAction::ManHighMade;
    if (TutorialWatch::Ins)
        TutorialWatch::Ins->OnDoCardAction();
    // Set by an output that could not be made: the work then ends, nothing consumed.
    auto failed = std::make_shared<bool>(false);

    if (c->OutAmount != ProductionOutput::EndlessOutAmount) {
        for (int n = 0; n < c->OutAmount; ++n) {
            const bool isLast = n + 1 == c->OutAmount;
            // Started in a statement of its own: GCC 12 destroys the temporaries of a
            // co_await expression twice.
            const ember::RoutineHandle wait =
                Card::Routines().Start(root, CardTimedActions::ShowTimeProgressCall(
                                                 root, c->OutSpaceTime, [root, c, isLast, failed] {
                                                     *failed = !ManMadeOutput(*root, *c, isLast);
                                                 }));
            co_await wait;
            if (*failed) {
                CardTimedActions::StopManMadeCor(*root);
                co_return;
            }
        }
        if (ProductionOutput::IsExactlyOne(c->BorrowList, SpecialCardId::DongQingMu))
            if (TaskMgr::Ins)
                TaskMgr::Ins->MadeMuGun();
        // The used cards go, the persons who worked them stay.
        CardLogic::ClearGroupCards(root, false);
        if (!root->IsDestroyed())
            root->doingAction = CardAction::Idle;
        co_return;
    }

    // Exploring a place: outputs without end until the stack is changed.
    if (c->BorrowList.size() == 1) {
        const int placeId = c->BorrowList[0].cardId;
        if (TaskMgr::Ins)
            TaskMgr::Ins->ExplorePlace(placeId);
        if (AchieveMgr::Ins)
            AchieveMgr::Ins->ExplorePlace(placeId);
    }
    if (c->OutSpaceTime <= 0)
        ember::Log::Error(std::string("异常: ") + kPersonProduction + " row " +
                          std::to_string(c->id) + " explores without a positive OutSpaceTime");
    while (true) {
        const ember::RoutineHandle wait = Card::Routines().Start(
            root, CardTimedActions::ShowTimeProgressCall(root, c->OutSpaceTime, [root, c, failed] {
                const std::optional<int> id = CardLogic::TryRandomCardFromSeedList(c->OutCardPool);
                *failed = !id || !ProductionOutput::Make(root->Position(), *id, false,
                                                         kPersonProduction, c->id);
            }));
        co_await wait;
        if (*failed) {
            CardTimedActions::StopManMadeCor(*root);
            co_return;
        }
        // A period of no length still makes at most one card a frame.
        if (c->OutSpaceTime <= 0)
            co_await ember::NextFrame{};
    }
}

// The harvests left on a pile card for this row: its memory, or a fresh count
// that it then remembers.
DoneActionInfo* GatheringMemory(Card& card, int rowId) {
    for (DoneActionInfo& d : card.doneActionList)
        if (d.actionType == CardAction::ManLowMade && d.actionCfgId == rowId)
            return &d;
    return nullptr;
}

int StartHarvests(Card& card, const ManLowMadeCfg& c) {
    DoneActionInfo* d = GatheringMemory(card, c.id);
    if (d && d->remainAmount <= 0) {
        // Never saved this way by the game: a damaged save. Start the card afresh.
        ember::Log::Error("异常: card " + std::to_string(card.Id()) + " remembers " +
                          std::to_string(d->remainAmount) + " harvests of gathering row " +
                          std::to_string(c.id) + "; starting it afresh");
        d->remainAmount = c.OutAmount;
    }
    if (!d) {
        card.doneActionList.push_back({CardAction::ManLowMade, c.id, c.OutAmount});
        d = &card.doneActionList.back();
    }
    return d->remainAmount;
}

// One harvest of the pile card m; false when nothing could be made.
bool Harvest(Card& root, const ManLowMadeCfg& c, Card* m, bool isLast) {
    const std::optional<int> id = CardLogic::TryRandomCardFromSeedList(c.OutCardPool);
    if (!id || !ProductionOutput::Make(root.Position(), *id, isLast, kGathering, c.id))
        return false;
    if (!m)
        return true;
    if (TutorialWatch::Ins)
        TutorialWatch::Ins->OnManLowMade(m->Id());
    if (DoneActionInfo* d = GatheringMemory(*m, c.id)) {
        if (--d->remainAmount <= 0)
            m->doneActionList.erase(m->doneActionList.begin() + (d - m->doneActionList.data()));
    }
    return true;
}

ember::Routine ManLowMadeRoutine(Card* root, std::shared_ptr<const ManLowMadeCfg> c) {
    root->doingAction = CardAction::ManLowMade;
    if (TutorialWatch::Ins)
        TutorialWatch::Ins->OnDoCardAction();
    auto failed = std::make_shared<bool>(false);

    // The pile: the root and every stacked card but the person on top.
    std::vector<ember::Ref<Card>> pile{ember::Ref<Card>(root)};
    for (size_t i = 0; i + 1 < root->childCardsList.size(); ++i)
        pile.push_back(root->childCardsList[i]);

    for (auto it = pile.rbegin(); it != pile.rend(); ++it) {
        ember::Ref<Card> m = *it;
        if (!m)
            continue;
        const int count = StartHarvests(*m, *c);
        for (int n = 0; n < count; ++n) {
            const bool isLast = n + 1 == count;
            const ember::RoutineHandle wait = Card::Routines().Start(
                root, CardTimedActions::ShowTimeProgressCall(
                          root, c->OutSpaceTime, [root, c, m, isLast, failed] {
                              *failed = !Harvest(*root, *c, m.Get(), isLast);
                          }));
            co_await wait;
            if (*failed) {
                CardTimedActions::StopManLowMadeCor(*root);
                co_return;
            }
        }
        if (!m)
            continue;
        if (AchieveMgr::Ins)
            AchieveMgr::Ins->ManLowMade(m->Id());
        // Used up: it leaves the pile without stopping the work. When it is the
        // root, the person is left lone and the gathering ends with it.
        if (CardLifeLogic::Ins)
            CardLifeLogic::Ins->BreakACardFromGroup(m.Get(), false, true, nullptr);
    }
    if (!root->IsDestroyed())
        root->doingAction = CardAction::Idle;
}

}  // namespace

void CardPersonProduction::Action_ManMade(Card& root, std::shared_ptr<const ManHighMadeCfg> cfg) {
    CardTimedActions::StopManMadeCor(root);
    if (!cfg)
        return;
    root.manMadeOutNewCardCor =
        Card::Routines().Start(&root, ManMadeRoutine(&root, std::move(cfg)));
}

void CardPersonProduction::Action_ManLowMade(Card& root, std::shared_ptr<const ManLowMadeCfg> cfg) {
    CardTimedActions::StopManLowMadeCor(root);
    if (!cfg)
        return;
    root.manLowMadeCor = Card::Routines().Start(&root, ManLowMadeRoutine(&root, std::move(cfg)));
}

}  // namespace emberdeck
