// The state dump (see StateDump.h). The JSON writer lives only here.
#include "app/StateDump.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/UiNames.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "game/Game.h"
#include "game/config/CardCfg.h"
#include "game/config/CfgMgr.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/rules/progress/TaskMgr.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/GameDataMgr.h"
#include "game/save/LocalDataMgr.h"
#include "game/save/LocalKeys.h"
#include "game/view/progress/TaskGuidePanel.h"
#include "game/view/start/KeySelection.h"
#include "game/view/tutorial/TutorialMgr.h"

namespace emberdeck {

namespace {

using json = nlohmann::ordered_json;

// Floats are written to four places so dumps of one run compare as text.
double Round(double v) {
    // NaN and infinity have no JSON number, so they are written as 0.
    if (!std::isfinite(v))
        return 0;
    // For example 1.23456 becomes 12345.6, rounds to 12346 and is written as 1.2346.
    return std::round(v * 10000.0) / 10000.0;
}

// Asking for a uid also assigns one to a card not met before, so the order of these calls can
// decide the numbers.
json UidOrNull(CardUids& uids, const Card* c) {
    return c ? json(uids.Of(c)) : json(nullptr);
}

// Links to other cards are written as uids, not as nested objects: a parent and its child point at
// each other, and nesting them would never end.
json CardJson(Card& c, CardUids& uids) {
    json j;
    j["uid"] = uids.Of(&c);
    j["id"] = c.Id();
    ember::Vec3 p = c.Position();
    j["x"] = Round(p.x);
    j["y"] = Round(p.y);
    j["root"] = UidOrNull(uids, c.groupCard.Get());
    j["parent"] = UidOrNull(uids, c.parentCard.Get());
    json children = json::array();
    // An empty reference stays in the array as null, so positions match childCardsList; the
    // enemies below leave such entries out instead.
    for (auto& ch : c.childCardsList)
        children.push_back(UidOrNull(uids, ch.Get()));
    j["children"] = children;
    j["action"] = CardActionName(static_cast<int>(c.doingAction));
    // A hidden bar gives null, which keeps "no progress shown" apart from a bar standing at 0.
    const bool barShown = c.timerRoot && c.timerRoot->ActiveInHierarchy() && c.timeProImage;
    j["progress"] = barShown ? json(Round(c.timeProImage->fillAmount)) : json(nullptr);
    j["selfPause"] = c.isSelfPause;
    j["moving"] = c.isMoving;
    j["faceUp"] = c.imageTrans && c.imageTrans->ActiveSelf();
    j["blood"] = c.blood;
    j["provideFood"] = c.provideFood;
    j["gold"] = c.goldAmount;
    j["diePersonId"] = c.diePersonId;
    json enemies = json::array();
    for (auto& e : c.enemyList)
        if (Card* ec = e.Get())
            enemies.push_back(uids.Of(ec));
    j["enemies"] = enemies;
    json memory = json::array();
    for (const DoneActionInfo& d : c.doneActionList)
        memory.push_back({{"action", CardActionName(static_cast<int>(d.actionType))},
                          {"cfg", d.actionCfgId},
                          {"left", d.remainAmount}});
    j["memory"] = memory;
    return j;
}

// The main scene is tested first, so a game outside it is "splash" whatever the table's root says.
// Inside it, an active table root means "table" and anything else "login".
const char* Screen(const Game& game) {
    if (!game.InMainScene())
        return "splash";
    if (game.stackSceneRoot && game.stackSceneRoot->ActiveSelf())
        return "table";
    return "login";
}

}  // namespace

// A card keeps its number for as long as the same CardUids is used, since the number hangs on the
// address of the card's token. A new card takes next_, which then moves on by one, so numbers are
// not reused.
int CardUids::Of(const Card* card) {
    const auto& token = card->Token();
    auto it = ids_.find(token.get());
    if (it != ids_.end())
        return it->second;
    // The token is kept along with its address: if it were freed while the address stayed a key, a
    // later card's token could land there and inherit the old uid.
    held_.push_back(token);
    ids_.emplace(token.get(), next_);
    return next_++;
}

// Numbers the cards in list order. DumpState calls this before writing anything, so new uids
// follow cardsList and not the order in which links between cards happen to be met.
void CardUids::See() {
    if (CardLifeLogic::Ins)
        for (const Card* c : CardLifeLogic::Ins->cardsList)
            Of(c);
}

const char* CardActionName(int action) {
    // There is no default case, so a compiler can warn when an enumerator is not handled; a value
    // outside the list falls through to "Unknown".
    switch (static_cast<CardAction>(action)) {
        case CardAction::Idle:
            return "Idle";
        case CardAction::ManHighMade:
            return "ManHighMade";
        case CardAction::ManLowMade:
            return "ManLowMade";
        case CardAction::NotManMade:
            return "NotManMade";
        case CardAction::CombineNew:
            return "CombineNew";
        case CardAction::AutoMade:
            return "AutoMade";
        case CardAction::PersonAttackMonster:
            return "PersonAttackMonster";
        case CardAction::CombineDestroyNew:
            return "CombineDestroyNew";
        case CardAction::PersonAttackAnimal:
            return "PersonAttackAnimal";
        case CardAction::AnimalHitByPerson:
            return "AnimalHitByPerson";
    }
    return "Unknown";
}

std::string DumpState(const Game& game, CardUids& uids) {
    ember::Engine& e = game.engine;
    uids.See();
    // The ordered JSON type keeps keys in the order they are first assigned, so moving these
    // assignments changes the dump's text even when the state is the same.
    json j;
    j["frame"] = e.clock.FrameCount();
    j["gameTime"] = Round(e.clock.Time());
    j["realTime"] = Round(e.clock.RealTime());
    j["timeScale"] = Round(e.clock.TimeScale());
    j["screen"] = Screen(game);
    // The keyboard's selection, named as a script points at it.
    const KeySelection* keys = KeySelection::Ins;
    // A selection that is not being shown counts as none and is written as an empty string.
    const ember::Node* selected = keys && keys->Shown() ? keys->Selected() : nullptr;
    j["selection"] = selected ? ScriptNameOf(*selected) : "";
    j["carrying"] = keys && keys->Carrying();

    // Without a timer manager this stays null, not an empty object; the counters below work the
    // same way.
    json clock;
    if (GameTimerMgr* t = GameTimerMgr::Ins) {
        clock = {{"year", t->spendDays},
                 {"yearTime", Round(t->countCurYearTime)},
                 {"yearLength", Round(t->OneYearSeconds)},
                 {"paused", t->isPause},
                 {"playing", t->isPlayingGame}};
    }
    j["clock"] = clock;

    json counters;
    if (GameDataMgr* d = GameDataMgr::Ins) {
        counters = {{"cards", d->cardsAmount},       {"persons", d->personAmount},
                    {"gold", d->goldAmount},         {"food", d->foodAmount},
                    {"needFood", d->needFoodAmount}, {"cardLimit", d->cardAmountLimit}};
    }
    j["counters"] = counters;
    // Read without the keeper's default write: a dump never changes the save.
    j["magicStones"] = e.Store().GetInt(LocalKeys::MagicStone, 0);
    // A key that was never stored reads as 0, so this is true only for a stored 1.
    j["adsRemoved"] = e.Store().GetInt(LocalKeys::DisableAD, 0) == 1;
    // The person every monster hunts, by uid.
    j["lockedPerson"] =
        UidOrNull(uids, GameDataMgr::Ins ? GameDataMgr::Ins->lockedPerson.Get() : nullptr);

    json tasks = json::array();
    if (CfgMgr::Instance)
        for (const auto& [id, task] : CfgMgr::Instance->taskCfgDic)
            if (TaskMgr::IsFinished(id))
                tasks.push_back(id);
    j["tasks"] = tasks;
    // The task stays null unless the guide panel is showing and has a task id other than 0.
    json guide = {{"task", nullptr}, {"done", false}};
    if (TaskGuidePanel* g = TaskGuidePanel::Ins; g && g->IsShowing() && g->currentGuideTaskId) {
        guide["task"] = g->currentGuideTaskId;
        guide["done"] = TaskMgr::IsFinished(g->currentGuideTaskId);
    }
    j["taskGuide"] = guide;
    // Achievement progress, read straight from the store: a dump never writes.
    json achievements = json::array();
    // Stays an empty array unless both the configuration and the local data exist; the
    // achievements need only the configuration.
    json rewardsGot = json::array();
    if (CfgMgr::Instance) {
        ember::KeyValueStore& store = e.Store();
        for (const auto& a : CfgMgr::Instance->achieveCfgList)
            achievements.push_back(
                {{"id", a->id},
                 {"best",
                  store.GetInt(LocalDataMgr::PerId(LocalKeys::AchieveMaxFinishAmount, a->id), 0)},
                 {"got",
                  store.GetInt(LocalDataMgr::PerId(LocalKeys::AchieveGotFinishAmount, a->id), 0)}});
        if (LocalDataMgr* local = LocalDataMgr::Ins)
            for (const auto& [id, reward] : CfgMgr::Instance->achieveRewardDic)
                if (local->gotAchieveReward.IsGotReward(id))
                    rewardsGot.push_back(id);
    }
    j["achievements"] = achievements;
    j["stars"] = e.Store().GetInt(LocalKeys::AchieveFinishStarAmount, 0);
    j["rewardsGot"] = rewardsGot;

    // Lasting progress: the ideas known, the tree entry pinned on the table, the
    // cards ever seen.
    json ideas = json::array();
    // Null means no entry is pinned: treeId is used only when the call below reports that it found
    // one.
    json deskTree = nullptr;
    int seenCards = 0;
    if (LocalDataMgr* local = LocalDataMgr::Ins) {
        for (int id : local->ideasData.ideaIdList.ids)
            ideas.push_back(id);
        int treeId = 0;
        if (local->GetApplyedTreeCardId(treeId))
            deskTree = treeId;
        seenCards = static_cast<int>(local->baiKeHasCard.cardIdList.ids.size());
    }
    j["ideas"] = ideas;
    j["deskTree"] = deskTree;
    j["seenCards"] = seenCards;

    // Read without writing, as the stones are: the tutorial's own record.
    json tutorial = {{"showing", TutorialMgr::Showing()},
                     {"step", TutorialMgr::Ins ? StepNumber(TutorialMgr::Ins->currentStep) : 0},
                     {"recorded", e.Store().GetInt(TutorialMgr::FinishTutorial, 0)}};
    j["tutorial"] = tutorial;

    json cards = json::array();
    if (CardLifeLogic* life = CardLifeLogic::Ins)
        for (Card* c : life->cardsList)
            if (c && !c->IsDestroyed())
                cards.push_back(CardJson(*c, uids));
    j["cards"] = cards;

    // Made an object from the start, so that with no panels it is written as {} and not as null.
    json panels = json::object();
    for (const auto& [name, shown] : PanelStates())
        panels[name] = shown;
    j["panels"] = panels;

    // An array from the start, so a dump without errors has [] here.
    json log = json::array();
    for (const std::string& line : ember::Log::TakeErrors())
        log.push_back(line);
    j["log"] = log;
    // Card names and logged lines may hold bytes that are not UTF-8: replace them.
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace emberdeck
