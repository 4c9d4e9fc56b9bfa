// The reference checks of the tasks, the achievements and the card tree: every
// task and achievement can be reached and counts something that exists.
#include <map>
#include <set>

#include "game/config/CfgMgr.h"
#include "game/config/CfgTables.h"
#include "game/config/ReferenceChecker.h"
#include "game/core/SpecialCardId.h"

namespace emberdeck {

namespace {

constexpr int kFirstNewbieTask = 100;  // newbie tasks 100.. map to the newbie analytics events
constexpr int kMaxNewbieTasks = 18;
constexpr int kKillAchieveFirst = 500;  // 500..506 count the kills of seven monsters
constexpr int kKillAchieveCount = 7;

}  // namespace

// A place counts as explorable when some endless person production borrows that card and no other.
// Persons are not part of BorrowList, since NeedPerson counts them, so a size of 1 means the place
// alone. The count of the borrowed card is not looked at.
bool ReferenceChecker::ExplorationOf(int placeId) const {
    for (const auto& [id, r] : cfg_.manHighMadeCfgDic)
        if (r->OutAmount == kEndless && r->BorrowList.size() == 1 &&
            r->BorrowList[0].cardId == placeId)
            return true;
    return false;
}

// Works in three passes: each task on its own, then whether every task type occurs at least once,
// then the order of the newbie chain. Problems that belong to no single row are reported under id
// 0.
void ReferenceChecker::Tasks() {
    const char* t = CfgTables::Task;
    std::set<int> types;
    for (const auto& [id, task] : cfg_.taskCfgDic) {
        const int type = static_cast<int>(task->taskType);
        types.insert(type);
        if (type < kTaskTypeMin || type > kTaskTypeMax) {
            out_.Add(t, id, "TaskType", "no task type " + std::to_string(type));
            // With an unknown type neither switch below could tell what the fields mean, so the
            // rest of this row is skipped, its group included.
            continue;
        }
        // The first decimal digit of the id is the task group: task 1203 belongs to group 1. A
        // negative id would give the character '-' instead of a digit, which the test id <= 0
        // catches before the group is looked up.
        const int group = std::to_string(id)[0] - '0';
        if (id <= 0 || !cfg_.taskGroupCfgDic.ContainsKey(group))
            out_.Add(t, id, "ID", "the task group " + std::to_string(group) + " does not exist");
        switch (task->taskType) {
            case TaskType::GotNewCard:
            case TaskType::OnlineHaveIdCard:
                Card(t, id, "TargetCard", task->TargetCard);
                break;
            case TaskType::OnlineHaveTypeCard:
                // Here only the kind of the number counts, so it is not required to be an existing
                // card as in the cases above.
                if (Kind(task->TargetCard) == CardType::Unknow)
                    out_.Add(t, id, "TargetCard", "names no card kind");
                break;
            case TaskType::KillMonster:
                CardOfKind(t, id, "TargetCard", task->TargetCard, CardType::Monster, "monster");
                break;
            case TaskType::ExplorePlace:
                Card(t, id, "TargetCard", task->TargetCard);
                // Checked even when the card does not exist, so a wrong id can bring two problems
                // for the same field.
                if (!ExplorationOf(task->TargetCard))
                    out_.Add(t, id, "TargetCard", "no person production explores this card");
                break;
            case TaskType::UnlockCardBag:
                // For this type TaskValue is the number of a card bag and not an amount, which is
                // why the type is absent from the switch below.
                if (!cfg_.cardBagCfgDic.ContainsKey(task->TaskValue))
                    out_.Add(t, id, "TaskValue", "there is no card bag with this number");
                break;
            default:
                break;
        }
        // A second switch, because the two OnlineHave card types need both a valid target and a
        // positive amount, and one switch would run just one of the two checks.
        switch (task->taskType) {
            case TaskType::OnlineHaveIdCard:
            case TaskType::OnlineHaveTypeCard:
            case TaskType::OnlineHaveGoldAmount:
            case TaskType::CountGameDays:
            case TaskType::CountGotIdeas:
                Positive(t, id, "TaskValue", task->TaskValue);
                break;
            default:
                break;
        }
    }
    // Types out of range are also in the set, but they cannot hide a gap because only the valid
    // range is asked for.
    for (int type = kTaskTypeMin; type <= kTaskTypeMax; ++type)
        if (!types.count(type))
            out_.Add(t, 0, "TaskType",
                     "no task of the type " + TaskTypeName(static_cast<TaskType>(type)));

    const std::vector<int>& chain = cfg_.newbieTaskIdList;
    if (chain.empty())
        out_.Add(t, 0, "ID", "there is no newbie task (ids below 200)");
    if (!chain.empty() && chain.front() != kFirstNewbieTask)
        out_.Add(t, chain.front(), "ID", "the newbie chain must start at 100");
    // Each id is compared with the one before it, so one gap gives one problem: 100, 101, 103, 104
    // reports 103 only. A repeated id is reported too. An empty or single-entry chain never enters
    // the loop.
    for (size_t i = 1; i < chain.size(); ++i)
        if (chain[i] != chain[i - 1] + 1)
            out_.Add(t, chain[i], "ID",
                     "the newbie chain must run on consecutive ids after " +
                         std::to_string(chain[i - 1]));
    // Index 18 is the first task beyond the limit, and the size test guarantees that it exists. In
    // a chain that runs on from 100 this is task 118.
    if (chain.size() > static_cast<size_t>(kMaxNewbieTasks))
        out_.Add(t, chain[kMaxNewbieTasks], "ID", "the newbie chain has more than 18 tasks");
}

// Checks each achievement by itself, then that every type is used, then the fixed block of kill
// achievements. Unlike in Tasks, a row with an unknown type is still checked further, since its
// group and thresholds do not depend on the type.
void ReferenceChecker::Achievements() {
    const char* t = CfgTables::Achieve;
    Numbered(CfgTables::AchieveGroup, cfg_.achieveGroupDic);
    std::set<int> types;
    std::set<int> killTargets;
    for (const auto& [id, a] : cfg_.achieveCfgDic) {
        const int type = static_cast<int>(a->achieveType);
        types.insert(type);
        if (type < kAchieveTypeMin || type > kAchieveTypeMax)
            out_.Add(t, id, "AchieveType", "no achievement type " + std::to_string(type));
        // The group is the id without its last two digits: achievement 503 belongs to group 5.
        if (!cfg_.achieveGroupDic.ContainsKey(id / 100))
            out_.Add(t, id, "ID",
                     "the achievement group " + std::to_string(id / 100) + " does not exist");
        const auto& v = a->AchieveValueList;
        // The size must be tested first: || stops there, so a short list is never indexed. 10, 50,
        // 200 passes; 10, 10, 50 fails because equal neighbours do not ascend.
        if (v.size() != kAchieveStars || v[0] <= 0 || v[1] <= v[0] || v[2] <= v[1])
            out_.Add(t, id, "AchieveValueList", "needs three ascending positive thresholds");
        switch (a->achieveType) {
            case AchieveType::OnlineHaveIdCard:
                Card(t, id, "TargetCard", a->TargetCard);
                break;
            case AchieveType::OnlineExplore:
                Card(t, id, "TargetCard", a->TargetCard);
                if (!ExplorationOf(a->TargetCard))
                    out_.Add(t, id, "TargetCard", "no person production explores this card");
                break;
            case AchieveType::KillMonsterAmount:
                CardOfKind(t, id, "TargetCard", a->TargetCard, CardType::Monster, "monster");
                break;
            case AchieveType::ManLowMade: {
                bool gathered = false;
                // One gathering row on the target card is enough; what that row yields does not
                // matter.
                for (const auto& [rid, r] : cfg_.manLowMadeCfgDic)
                    gathered |= r->Borrow == a->TargetCard;
                if (!gathered)
                    out_.Add(t, id, "TargetCard", "no gathering works on this card");
                break;
            }
            default:
                break;
        }
    }
    for (int type = kAchieveTypeMin; type <= kAchieveTypeMax; ++type)
        if (!types.count(type))
            out_.Add(t, 0, "AchieveType", "no achievement of type " + std::to_string(type));
    // Each id of the block must exist, have the kill type and name a monster of its own. The set
    // keeps the targets met so far, so of two ids with the same monster the higher one is
    // reported. A missing or wrongly typed id adds no target.
    for (int id = kKillAchieveFirst; id < kKillAchieveFirst + kKillAchieveCount; ++id) {
        auto a = cfg_.achieveCfgDic.Find(id);
        if (!a || a->achieveType != AchieveType::KillMonsterAmount)
            out_.Add(t, id, "AchieveType", "must count the kills of a monster");
        else if (!killTargets.insert(a->TargetCard).second)
            out_.Add(t, id, "TargetCard", "another kill achievement counts the same monster");
    }
}

// The tree is checked from both sides: entries must name real cards and list a stack that really
// makes the card, and idea cards must lead to an entry.
void ReferenceChecker::Tree() {
    const char* t = CfgTables::CardTree;
    for (const auto& [id, entry] : cfg_.cardTreeCfgDic) {
        Card(t, id, "ID", id);
        // The children are what a player stacks, so they obey the rules of a recipe with positive
        // counts and no repeated id. Parents are plain references and need only exist.
        Recipe(t, id, "ChildCardsIdList", entry->ChildCardsIdList);
        for (int parent : entry->ParentCardsIdList)
            Card(t, id, "ParentCardsIdList", parent);
    }
    bool taught = false;
    // The result of Find is used without a test, which relies on ideaCardIdList holding only ids
    // that are in cardCfgDic. The loop further down relies on the same.
    for (int idea : cfg_.ideaCardIdList)
        taught |= cfg_.cardCfgDic.Find(idea)->Priority == SpecialCardId::FaZhen;
    if (!taught)
        out_.Add(t, SpecialCardId::FaZhen, "", "no idea card teaches the magic circle entry");
    // An idea teaches one entry, and the entry says how the card is really made:
    // a player who stacks what it lists gets the card.
    for (int idea : cfg_.ideaCardIdList) {
        const int entry = cfg_.cardCfgDic.Find(idea)->Priority;
        if (!cfg_.cardTreeCfgDic.ContainsKey(entry))
            out_.Add(CfgTables::Card, idea, "Priority",
                     "the idea teaches no card tree entry (" + std::to_string(entry) + ")");
    }
    // An entry without children promises no recipe and is passed over. KeyOf sorts the children,
    // so the order in which the entry lists them is irrelevant.
    for (const auto& [id, entry] : cfg_.cardTreeCfgDic)
        if (!entry->ChildCardsIdList.empty() && !RecipeMakes(id, KeyOf(entry->ChildCardsIdList)))
            out_.Add(t, id, "ChildCardsIdList",
                     "no recipe makes the card from these cards; a player following it gets "
                     "nothing");
}

// Whether a stack of exactly these cards (1000 standing for any person) makes cardId.
bool ReferenceChecker::RecipeMakes(int cardId, const Key& ingredients) const {
    // An entry of weight 0 can never be drawn, so it does not count as making the card.
    auto inPool = [cardId](const std::vector<CardAmount>& pool) {
        for (const CardAmount& e : pool)
            if (e.cardId == cardId && e.amount > 0)
                return true;
        return false;
    };
    // The list is taken by value, so the configuration row stays unchanged. An amount of 0 adds no
    // entry, as a pair with count 0 would make the key differ from every real stack. A BorrowList
    // of one 5001 with NeedPerson 2 becomes (1000,2), (5001,1).
    auto with = [](std::vector<CardAmount> list, int extraId, int extraAmount) {
        if (extraAmount > 0)
            list.push_back({extraId, extraAmount});
        return KeyOf(list);
    };
    for (const auto& [rid, r] : cfg_.manHighMadeCfgDic)
        if (inPool(r->OutCardPool) &&
            with(r->BorrowList, SpecialCardId::Person, r->NeedPerson) == ingredients)
            return true;
    // Gathering is compared as one person on one card of the pile; NeedPerson of these rows plays
    // no part.
    for (const auto& [rid, r] : cfg_.manLowMadeCfgDic)
        if (inPool(r->OutCardPool) &&
            KeyOf({{SpecialCardId::Person, 1}, {r->Borrow, 1}}) == ingredients)
            return true;
    for (const auto& [rid, r] : cfg_.notManMadeCfgDic)
        if (r->OutCard == cardId && with(r->MatList, r->Maker, 1) == ingredients)
            return true;
    for (const auto& [rid, r] : cfg_.combineNewCfgDic)
        if (r->NewID == cardId && KeyOf(r->IdList) == ingredients)
            return true;
    for (const auto& [rid, r] : cfg_.combineDestroyNewCfgDic) {
        if (!inPool(r->NewCard) || r->CardList.size() != 2)
            continue;
        std::vector<CardAmount> pair = {{r->CardList[0], 1}, {r->CardList[1], 1}};
        // KeyOf does not merge repeated ids, so two equal cards must be written as one entry with
        // count 2. Otherwise (a,1), (a,1) would never equal the (a,2) that a tree entry lists.
        if (r->CardList[0] == r->CardList[1])
            pair = {{r->CardList[0], 2}};
        if (KeyOf(pair) == ingredients)
            return true;
    }
    // These rows work from a single Maker, so the matching entry lists exactly that one card.
    for (const auto& [rid, r] : cfg_.autoMadeCfgDic)
        if (r->Out == cardId && KeyOf({{r->Maker, 1}}) == ingredients)
            return true;
    return false;
}

// Tasks that finish on one particular recipe need that recipe in the tables.
void ReferenceChecker::TaskRecipes() {
    // Gives the id of the first task of a type, or 0 if there is none. That 0 can serve as "none"
    // because Tasks demands ids above 0.
    auto firstTask = [&](TaskType type) {
        auto it = cfg_.taskCfgTypesDic.find(type);
        return it == cfg_.taskCfgTypesDic.end() || it->second.empty() ? 0 : it->second.front()->id;
    };
    auto need = [&](TaskType type, bool found, const char* what) {
        // The recipe is required only if a task of the type exists. The problem is then reported
        // at that task and not in the recipe table.
        if (const int task = firstTask(type); task && !found)
            out_.Add(CfgTables::Task, task, "TaskType", std::string("the task needs ") + what);
    };
    bool wolf = false;
    // The wolf may stand at either place in the pair, and its partner does not matter.
    for (const auto& [id, r] : cfg_.combineDestroyNewCfgDic)
        wolf |= std::count(r->CardList.begin(), r->CardList.end(), SpecialCardId::Wolf) > 0;
    need(TaskType::WolfChangeToMan, wolf, "a vanish-and-new row with the wolf 8005");
    bool club = false;
    const Key oneTool = {{SpecialCardId::DongQingMu, 1}};
    // Endless rows are explorations and are left out. The key must equal one 5001 exactly, so a
    // row that borrows two of them or a further card does not count, while NeedPerson is left
    // open.
    for (const auto& [id, r] : cfg_.manHighMadeCfgDic)
        club |= r->OutAmount != kEndless && KeyOf(r->BorrowList) == oneTool;
    need(TaskType::MadeMuGun, club, "a person production on exactly one 5001");
    bool planting = false;
    const Key oneGrape = {{SpecialCardId::Grape, 1}};
    // The whole material list is compared, so soil with a grape and something else would not
    // satisfy the task.
    for (const auto& [id, r] : cfg_.notManMadeCfgDic)
        planting |= r->Maker == SpecialCardId::Soil && KeyOf(r->MatList) == oneGrape;
    need(TaskType::PlantGrapeOnSoil, planting, "a production of soil 4003 with one grape 2000");
}

}  // namespace emberdeck
