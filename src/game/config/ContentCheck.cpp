// The content check: references between tables, seed lists, numbering, texts
// and placeholders, and the agreement of the six languages.
#include "game/config/ContentCheck.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/log/Log.h"
#include "engine/res/Resources.h"
#include "game/config/CfgMgr.h"
#include "game/config/CfgTables.h"
#include "game/config/LanguageTables.h"
#include "game/config/TutorialNeeds.h"
#include "game/table/ConstID.h"
#include "game/table/SpecialCardId.h"

namespace emberdeck {

std::string ContentProblem::ToString() const {
    std::string out;
    if (!language.empty())
        out += "[" + language + "] ";
    out += table + " #" + std::to_string(recordId);
    if (!field.empty())
        out += " " + field;
    return out + ": " + message;
}

namespace {

// Cards other parts of the game name by id: the special cards, the tutorial's
// cards, the tasks' and recipes' fixed cards.
constexpr int kNamedCards[] = {SpecialCardId::DiePerson,
                               SpecialCardId::Baby,
                               SpecialCardId::Gold,
                               SpecialCardId::GoldBox,
                               SpecialCardId::FaZhen,
                               SpecialCardId::BigFaZhen,
                               SpecialCardId::MonsterDoor,
                               SpecialCardId::TravelShop,
                               SpecialCardId::RecoverLife,
                               SpecialCardId::BaoXiang,
                               SpecialCardId::Person,
                               1001,
                               SpecialCardId::Grape,
                               2001,
                               SpecialCardId::House,
                               SpecialCardId::AnimalHouse,
                               SpecialCardId::Market,
                               4000,
                               4002,
                               SpecialCardId::Soil,
                               4004,
                               SpecialCardId::DongQingMu,
                               5002,
                               5003,
                               5005,
                               5006,
                               5008,
                               5010,
                               8002,
                               SpecialCardId::Wolf,
                               SpecialCardId::Boss,
                               10200};

// Interface texts the panels read by id, and the digits each one has replaced.
struct WordNeed {
    int id;
    const char* placeholder;  // nullptr: none
};
constexpr WordNeed kUIWordNeeds[] = {
    {8, "100/223"}, {107, nullptr}, {111, "1"},     {112, nullptr}, {113, "2"},     {114, "2"},
    {115, "2"},     {117, "3"},     {123, nullptr}, {124, nullptr}, {125, nullptr}, {129, nullptr},
    {130, nullptr}, {132, nullptr}, {133, nullptr}, {134, nullptr}};

constexpr int kTutorialWords[] = {2000, 1000, 1001, 1003, 1100, 1101, 1102, 1103, 1104, 1200,
                                  1201, 1204, 1205, 1300, 1301, 1302, 1400, 1401, 1402, 1500,
                                  1501, 1502, 1600, 1601, 1602, 1650, 1651, 1653, 1654, 1655,
                                  1700, 1701, 1702, 1703, 1704, 1800, 1801, 1900};

constexpr int kFirstStartPack = 1;   // start-cards record: the pack of a new game
constexpr int kFirstBagContent = 2;  // start-cards record: bag 1's first content
constexpr int kTravelShopRecord = 1;
constexpr int kHouseWithBabyRow = 1;   // person production that makes a house with a baby
constexpr int kEndless = 999;          // OutAmount of an exploration / an idle maker
constexpr int kFirstNewbieTask = 100;  // newbie tasks 100.. map to the newbie analytics events
constexpr int kMaxNewbieTasks = 18;
constexpr int kStoreFirstOffer = 100;
constexpr int kCardClassCount = 7;
constexpr int kKillAchieveFirst = 500;  // 500..506 count the kills of seven monsters
constexpr int kKillAchieveCount = 7;
constexpr int kAchieveStars = 3;

// Runs the checks of one loaded set of tables.
class Checker {
public:
    Checker(const CfgMgr& cfg, ContentProblems& out) : cfg_(cfg), out_(out) {}

    void References() {
        Cards();
        Recipes();
        Doors();
        Shops();
        StartCards();
        Bags();
        Tasks();
        Achievements();
        Tree();
    }

    void Texts() {
        for (const WordNeed& need : kUIWordNeeds) {
            auto word = cfg_.uiWordCfgDic.Find(need.id);
            if (!word)
                out_.Add(CfgTables::UIWord, need.id, "", "the interface text is missing");
            else if (need.placeholder && word->Word.find(need.placeholder) == std::string::npos)
                out_.Add(CfgTables::UIWord, need.id, "Word",
                         std::string("must contain \"") + need.placeholder +
                             "\", which the panel replaces");
        }
        for (int id : kTutorialWords)
            if (!cfg_.tutorialWordCfgDic.ContainsKey(id))
                out_.Add(CfgTables::TutorialWord, id, "", "the tutorial text is missing");
        auto nonEmpty = [&](const char* table, int id, const char* field, const std::string& s) {
            if (s.find_first_not_of(" \t\r\n") == std::string::npos)
                out_.Add(table, id, field, "the text is empty");
        };
        for (const auto& [id, c] : cfg_.cardCfgDic)
            nonEmpty(CfgTables::Card, id, "Name", c->Name);
        for (const auto& [id, c] : cfg_.cardCfgDic)
            nonEmpty(CfgTables::Card, id, "Desc", c->Desc);
        for (const auto& [id, b] : cfg_.cardBagCfgDic)
            nonEmpty(CfgTables::CardBag, id, "Name", b->Name);
        for (const auto& [id, g] : cfg_.taskGroupCfgDic)
            nonEmpty(CfgTables::TaskGroup, id, "Name", g->Name);
        for (const auto& [id, t] : cfg_.taskCfgDic)
            nonEmpty(CfgTables::Task, id, "Name", t->Name);
        for (const auto& [id, g] : cfg_.ideaGroupCfgDic)
            nonEmpty(CfgTables::IdeaGroup, id, "Name", g->Name);
        for (const auto& [id, c] : cfg_.cardClassCfgDic)
            nonEmpty(CfgTables::CardClass, id, "Name", c->Name);
        for (const auto& [id, a] : cfg_.achieveCfgDic) {
            nonEmpty(CfgTables::Achieve, id, "Title", a->Title);
            nonEmpty(CfgTables::Achieve, id, "Name", a->Name);
        }
        for (const auto& [id, w] : cfg_.uiWordCfgDic)
            nonEmpty(CfgTables::UIWord, id, "Word", w->Word);
        for (const auto& [id, g] : cfg_.achieveGroupDic)
            nonEmpty(CfgTables::AchieveGroup, id, "Name", g->Name);
        for (const auto& [id, w] : cfg_.tutorialWordCfgDic)
            nonEmpty(CfgTables::TutorialWord, id, "Word", w->Word);
    }

private:
    bool Exists(int cardId) const { return cfg_.cardCfgDic.ContainsKey(cardId); }
    CardType Kind(int cardId) const { return CardTypeOfId(cardId); }

    void Card(const char* table, int id, const char* field, int cardId) {
        if (!Exists(cardId))
            out_.Add(table, id, field,
                     "names the card " + std::to_string(cardId) + ", which does not exist");
    }
    void CardOfKind(const char* table, int id, const char* field, int cardId, CardType kind,
                    const char* kindName) {
        Card(table, id, field, cardId);
        if (Kind(cardId) != kind)
            out_.Add(table, id, field,
                     "the card " + std::to_string(cardId) + " is not a " + kindName);
    }

    // A pool one card is drawn from: positive total weight, no negative weights, every
    // id a card (or the random-idea marker; negative ids mean "nothing" where allowed).
    void Seed(const char* table, int id, const char* field, const std::vector<CardAmount>& list,
              bool negativeIdsMeanNothing = false) {
        long total = 0;
        for (const CardAmount& e : list) {
            if (e.amount < 0)
                out_.Add(table, id, field,
                         "the weight of " + std::to_string(e.cardId) + " is negative");
            total += e.amount;
            if (e.cardId < 0 && negativeIdsMeanNothing)
                continue;
            if (e.cardId == ConstID::Idea) {
                if (cfg_.ideaCardIdList.empty())
                    out_.Add(table, id, field, "draws a random idea, but there are no idea cards");
                continue;
            }
            Card(table, id, field, e.cardId);
        }
        if (total <= 0)
            out_.Add(table, id, field, "the seed list has no positive total weight");
    }

    // A stack's make-up: every id a card, counts positive, each id once (a row that
    // names an id twice can never match a stack).
    void Recipe(const char* table, int id, const char* field, const std::vector<CardAmount>& list) {
        std::set<int> seen;
        for (const CardAmount& e : list) {
            Card(table, id, field, e.cardId);
            if (e.amount <= 0)
                out_.Add(table, id, field,
                         "the count of " + std::to_string(e.cardId) + " is not positive");
            if (!seen.insert(e.cardId).second)
                out_.Add(table, id, field,
                         "names " + std::to_string(e.cardId) + " twice, so the row never matches");
        }
    }

    void Positive(const char* table, int id, const char* field, double value) {
        if (!(value > 0))
            out_.Add(table, id, field, "must be above 0");
    }

    // Records the panels address by number: ids 1, 2, 3 ... in table order.
    template <class Dic>
    void Numbered(const char* table, const Dic& dic) {
        int expected = 1;
        for (const auto& [id, record] : dic) {
            if (id != expected)
                out_.Add(table, id, "ID",
                         "ids must run 1, 2, 3 ... in table order; expected " +
                             std::to_string(expected));
            expected = id + 1;
        }
    }

    void Cards() {
        const char* t = CfgTables::Card;
        for (int id : kNamedCards)
            if (!Exists(id))
                out_.Add(t, id, "", "the game names this card, but the table lacks it");
        Numbered(CfgTables::CardClass, cfg_.cardClassCfgDic);
        for (int c = 1; c <= kCardClassCount; ++c)
            if (!cfg_.cardClassCfgDic.ContainsKey(c))
                out_.Add(CfgTables::CardClass, c, "", "the card class is missing");
        for (const auto& [id, card] : cfg_.cardCfgDic) {
            const CardType kind = card->cardType;
            if (kind == CardType::Unknow)
                out_.Add(t, id, "ID", "the id is in no card kind's range");
            // Class 0 lists a card under no category (the gold coin never lies on the table).
            if (card->Class != 0 && !cfg_.cardClassCfgDic.ContainsKey(card->Class))
                out_.Add(t, id, "Class",
                         "names the card class " + std::to_string(card->Class) +
                             ", which does not exist");
            if (kind == CardType::Idea && !cfg_.cardTreeCfgDic.ContainsKey(card->Priority))
                out_.Add(t, id, "Priority",
                         "the idea teaches the card tree entry " + std::to_string(card->Priority) +
                             ", which does not exist");
            if (kind == CardType::Food)
                Positive(t, id, "ProvideFood", card->ProvideFood);
            if (id == SpecialCardId::FaZhen || id == SpecialCardId::BigFaZhen)
                Positive(t, id, "Priority", card->Priority);
            if (card->HitPercent < 0 || card->HitPercent > 100)
                out_.Add(t, id, "HitPercent", "must lie between 0 and 100");
            const bool fighter = kind == CardType::Person || kind == CardType::Monster;
            if (fighter || kind == CardType::Animal)
                Positive(t, id, "Blood", card->Blood);
            if (fighter) {
                Positive(t, id, "AttackSpeed", card->AttackSpeed);
                if (!card->DamageRange)
                    out_.Add(t, id, "DamageRange", "a fighter needs two damage values");
            }
            if ((kind == CardType::Animal || kind == CardType::Monster) &&
                !cfg_.notManDieCfgDic.ContainsKey(id))
                out_.Add(CfgTables::NotManDie, id, "",
                         "the card leaves nothing when killed: no record");
        }
    }

    void Recipes() {
        if (!cfg_.manHighMadeCfgDic.ContainsKey(kHouseWithBabyRow))
            out_.Add(CfgTables::ManHighMade, kHouseWithBabyRow, "",
                     "the row that makes a house with a baby is missing");
        for (const auto& [id, r] : cfg_.manHighMadeCfgDic) {
            const char* t = CfgTables::ManHighMade;
            Positive(t, id, "NeedPerson", r->NeedPerson);
            Recipe(t, id, "BorrowList", r->BorrowList);
            for (const CardAmount& e : r->BorrowList)
                if (Kind(e.cardId) == CardType::Person)
                    out_.Add(t, id, "BorrowList",
                             "persons are counted by NeedPerson; the row never matches");
            Seed(t, id, "OutCardPool", r->OutCardPool);
            Positive(t, id, "OutAmount", r->OutAmount);
            Positive(t, id, "OutSpaceTime", r->OutSpaceTime);
        }
        std::set<int> piles;
        for (const auto& [id, r] : cfg_.manLowMadeCfgDic) {
            const char* t = CfgTables::ManLowMade;
            Card(t, id, "Borrow", r->Borrow);
            if (!piles.insert(r->Borrow).second)
                out_.Add(t, id, "Borrow",
                         "an earlier row gathers from the same card; this one never runs");
            Seed(t, id, "OutCardPool", r->OutCardPool);
            Positive(t, id, "OutAmount", r->OutAmount);
            Positive(t, id, "OutSpaceTime", r->OutSpaceTime);
        }
        for (const auto& [id, r] : cfg_.notManMadeCfgDic) {
            const char* t = CfgTables::NotManMade;
            Card(t, id, "Maker", r->Maker);
            Recipe(t, id, "MatList", r->MatList);
            if (std::any_of(r->MatList.begin(), r->MatList.end(),
                            [&](const CardAmount& e) { return e.cardId == r->Maker; }))
                out_.Add(t, id, "MatList", "lists the maker itself, so the row never matches");
            Card(t, id, "OutCard", r->OutCard);
            Positive(t, id, "OutAmount", r->OutAmount);
        }
        for (const auto& [id, r] : cfg_.combineNewCfgDic) {
            const char* t = CfgTables::CombineNew;
            if (r->IdList.empty())
                out_.Add(t, id, "IdList", "the list is empty");
            Recipe(t, id, "IdList", r->IdList);
            Card(t, id, "NewID", r->NewID);
        }
        for (const auto& [id, r] : cfg_.combineDestroyNewCfgDic) {
            const char* t = CfgTables::CombineDestroyNew;
            if (r->CardList.size() != 2)
                out_.Add(t, id, "CardList", "must hold exactly two card ids");
            for (int c : r->CardList)
                Card(t, id, "CardList", c);
            Seed(t, id, "NewCard", r->NewCard);
        }
        for (const auto& [id, r] : cfg_.autoMadeCfgDic) {
            Card(CfgTables::AutoMade, id, "Maker", r->Maker);
            Card(CfgTables::AutoMade, id, "Out", r->Out);
            Positive(CfgTables::AutoMade, id, "SpaceTime", r->SpaceTime);
        }
        for (const auto& [id, r] : cfg_.notManDieCfgDic) {
            Card(CfgTables::NotManDie, id, "ID", id);
            if (r->OutAmount > 0)
                Seed(CfgTables::NotManDie, id, "OutIdList", r->OutIdList, true);
        }
    }

    void Doors() {
        const char* t = CfgTables::MonsterDoor;
        Numbered(t, cfg_.monsterDoorCfgDic);
        for (const auto& [id, door] : cfg_.monsterDoorCfgDic) {
            if (door->Year < 2)
                out_.Add(t, id, "Year", "doors come at the start of year 2 or later");
            if (door->MonsterAmount < 0)
                out_.Add(t, id, "MonsterAmount", "must not be negative");
            Seed(t, id, "MonsterSeed", door->MonsterSeed);
            for (const CardAmount& e : door->MonsterSeed)
                if (Kind(e.cardId) != CardType::Monster)
                    out_.Add(t, id, "MonsterSeed",
                             "the card " + std::to_string(e.cardId) + " is not a monster");
        }
    }

    void Shops() {
        auto shop = cfg_.travelShopCfgDic.Find(kTravelShopRecord);
        if (!shop) {
            out_.Add(CfgTables::TravelShop, kTravelShopRecord, "",
                     "the travel shop record is missing");
        } else {
            const char* t = CfgTables::TravelShop;
            Positive(t, shop->id, "SpaceYear", shop->SpaceYear);
            Positive(t, shop->id, "CostGold", shop->CostGold);
            if (shop->RandomValue < 0 || shop->RandomValue > 100)
                out_.Add(t, shop->id, "RandomValue", "must lie between 0 and 100");
            Seed(t, shop->id, "CardsSeed", shop->CardsSeed);
        }
        for (int id = kStoreFirstOffer; id <= StoreCfg::kDisableAdOfferId; ++id)
            if (!cfg_.storeCfgDic.ContainsKey(id))
                out_.Add(CfgTables::Store, id, "", "the offer is missing");
        for (const auto& [id, offer] : cfg_.storeCfgDic) {
            if (id > StoreCfg::kDisableAdOfferId)
                out_.Add(CfgTables::Store, id, "ID", "offers end at 105");
            Positive(CfgTables::Store, id, "Price", offer->MoneyPrice);
            if (id != StoreCfg::kDisableAdOfferId)
                Positive(CfgTables::Store, id, "NormalAmount", offer->NormalAmount);
        }
        const int stars = kAchieveStars * static_cast<int>(cfg_.achieveCfgDic.size());
        Numbered(CfgTables::AchieveReward, cfg_.achieveRewardDic);
        int lastStars = 0;
        for (const auto& [id, reward] : cfg_.achieveRewardDic) {
            if (reward->GotStar <= lastStars)
                out_.Add(CfgTables::AchieveReward, id, "GotStar",
                         "must rise from reward to reward");
            if (reward->GotStar > stars)
                out_.Add(CfgTables::AchieveReward, id, "GotStar",
                         "more stars than the achievements give (" + std::to_string(stars) + ")");
            lastStars = reward->GotStar;
            Positive(CfgTables::AchieveReward, id, "RewardStone", reward->RewardStone);
        }
    }

    void StartCards() {
        for (int id : {kFirstStartPack, kFirstBagContent}) {
            auto set = cfg_.startCardsCfgDic.Find(id);
            if (!set || set->CardList.empty())
                out_.Add(CfgTables::StartCards, id, "CardList", "the card set is missing or empty");
        }
        for (const auto& [id, set] : cfg_.startCardsCfgDic)
            for (int c : set->CardList)
                Card(CfgTables::StartCards, id, "CardList", c);
    }

    void Bags() {
        const char* t = CfgTables::CardBag;
        Numbered(t, cfg_.cardBagCfgDic);
        if (cfg_.cardBagCfgDic.empty())
            out_.Add(t, 0, "", "there are no card bags");
        for (const auto& [id, bag] : cfg_.cardBagCfgDic) {
            Positive(t, id, "NeedGold", bag->NeedGold);
            if (bag->TaskAmount < 0 || bag->TaskAmount > static_cast<int>(cfg_.taskCfgDic.size()))
                out_.Add(t, id, "TaskAmount", "more finished tasks than there are tasks");
            if (bag->NormalOutAmount > 0)
                Seed(t, id, "NormalOutList", bag->NormalOutList);
            if (bag->SpecialAmount > 0)
                Seed(t, id, "SpecialList", bag->SpecialList);
            if (bag->NormalOutAmount + bag->SpecialAmount <= 0)
                out_.Add(t, id, "NormalOutAmount", "the bag holds no card");
        }
    }

    bool ExplorationOf(int placeId) const {
        for (const auto& [id, r] : cfg_.manHighMadeCfgDic)
            if (r->OutAmount == kEndless && r->BorrowList.size() == 1 &&
                r->BorrowList[0].cardId == placeId)
                return true;
        return false;
    }

    void Tasks() {
        const char* t = CfgTables::Task;
        std::set<int> types;
        for (const auto& [id, task] : cfg_.taskCfgDic) {
            const int type = static_cast<int>(task->taskType);
            types.insert(type);
            if (type < kTaskTypeMin || type > kTaskTypeMax) {
                out_.Add(t, id, "TaskType", "no task type " + std::to_string(type));
                continue;
            }
            const int group = std::to_string(id)[0] - '0';
            if (id <= 0 || !cfg_.taskGroupCfgDic.ContainsKey(group))
                out_.Add(t, id, "ID",
                         "the task group " + std::to_string(group) + " does not exist");
            switch (task->taskType) {
                case TaskType::GotNewCard:
                case TaskType::OnlineHaveIdCard:
                    Card(t, id, "TargetCard", task->TargetCard);
                    break;
                case TaskType::OnlineHaveTypeCard:
                    if (Kind(task->TargetCard) == CardType::Unknow)
                        out_.Add(t, id, "TargetCard", "names no card kind");
                    break;
                case TaskType::KillMonster:
                    CardOfKind(t, id, "TargetCard", task->TargetCard, CardType::Monster, "monster");
                    break;
                case TaskType::ExplorePlace:
                    Card(t, id, "TargetCard", task->TargetCard);
                    if (!ExplorationOf(task->TargetCard))
                        out_.Add(t, id, "TargetCard", "no person production explores this card");
                    break;
                case TaskType::UnlockCardBag:
                    if (!cfg_.cardBagCfgDic.ContainsKey(task->TaskValue))
                        out_.Add(t, id, "TaskValue", "there is no card bag with this number");
                    break;
                default:
                    break;
            }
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
        for (int type = kTaskTypeMin; type <= kTaskTypeMax; ++type)
            if (!types.count(type))
                out_.Add(t, 0, "TaskType",
                         "no task of the type " + TaskTypeName(static_cast<TaskType>(type)));

        const std::vector<int>& chain = cfg_.newbieTaskIdList;
        if (chain.empty())
            out_.Add(t, 0, "ID", "there is no newbie task (ids below 200)");
        if (!chain.empty() && chain.front() != kFirstNewbieTask)
            out_.Add(t, chain.front(), "ID", "the newbie chain must start at 100");
        for (size_t i = 1; i < chain.size(); ++i)
            if (chain[i] != chain[i - 1] + 1)
                out_.Add(t, chain[i], "ID",
                         "the newbie chain must run on consecutive ids after " +
                             std::to_string(chain[i - 1]));
        if (chain.size() > static_cast<size_t>(kMaxNewbieTasks))
            out_.Add(t, chain[kMaxNewbieTasks], "ID", "the newbie chain has more than 18 tasks");
    }

    void Achievements() {
        const char* t = CfgTables::Achieve;
        Numbered(CfgTables::AchieveGroup, cfg_.achieveGroupDic);
        std::set<int> types;
        std::set<int> killTargets;
        for (const auto& [id, a] : cfg_.achieveCfgDic) {
            const int type = static_cast<int>(a->achieveType);
            types.insert(type);
            if (type < kAchieveTypeMin || type > kAchieveTypeMax)
                out_.Add(t, id, "AchieveType", "no achievement type " + std::to_string(type));
            if (!cfg_.achieveGroupDic.ContainsKey(id / 100))
                out_.Add(t, id, "ID",
                         "the achievement group " + std::to_string(id / 100) + " does not exist");
            const auto& v = a->AchieveValueList;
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
        for (int id = kKillAchieveFirst; id < kKillAchieveFirst + kKillAchieveCount; ++id) {
            auto a = cfg_.achieveCfgDic.Find(id);
            if (!a || a->achieveType != AchieveType::KillMonsterAmount)
                out_.Add(t, id, "AchieveType", "must count the kills of a monster");
            else if (!killTargets.insert(a->TargetCard).second)
                out_.Add(t, id, "TargetCard", "another kill achievement counts the same monster");
        }
    }

    void Tree() {
        const char* t = CfgTables::CardTree;
        for (const auto& [id, entry] : cfg_.cardTreeCfgDic) {
            Card(t, id, "ID", id);
            Recipe(t, id, "ChildCardsIdList", entry->ChildCardsIdList);
            for (int parent : entry->ParentCardsIdList)
                Card(t, id, "ParentCardsIdList", parent);
        }
        bool taught = false;
        for (int idea : cfg_.ideaCardIdList)
            taught |= cfg_.cardCfgDic.Find(idea)->Priority == SpecialCardId::FaZhen;
        if (!taught)
            out_.Add(t, SpecialCardId::FaZhen, "", "no idea card teaches the magic circle entry");
    }

    const CfgMgr& cfg_;
    ContentProblems& out_;
};

// Turns what the loader logged since `before` into problems; true when the tables
// of lan loaded completely.
bool Collect(const CfgMgr& cfg, LocalLanguage lan, size_t before, bool loaded,
             ContentProblems& out) {
    const std::vector<std::string> errors = ember::Log::Errors();
    for (size_t i = std::min(before, errors.size()); i < errors.size(); ++i)
        out.Add("load", 0, "", errors[i]);
    if (cfg.LoadedLanguage() != lan) {
        out.Add("Language/" + LocalLanguageName(lan), 0, "", "the language has no table folder");
        return false;
    }
    return loaded;
}

}  // namespace

void CheckReferences(const CfgMgr& cfg, ContentProblems& out) {
    Checker(cfg, out).References();
}

void CheckTexts(const CfgMgr& cfg, ContentProblems& out) {
    Checker(cfg, out).Texts();
}

std::vector<ContentProblem> CheckContent(const ember::Resources& resources) {
    ContentProblems out;
    // The check may run beside a game: leave the game's table keeper in place.
    CfgMgr* const previous = CfgMgr::Instance;
    {
        out.language = LocalLanguageName(LocalLanguage::English);
        size_t before = ember::Log::Errors().size();
        CfgMgr cfg(resources, LocalLanguage::English);
        const bool englishLoaded =
            Collect(cfg, LocalLanguage::English, before, cfg.LastError().empty(), out);
        if (englishLoaded) {
            out.language.clear();
            CheckReferences(cfg, out);
            CheckTutorialNeeds(cfg, out);
            out.language = LocalLanguageName(LocalLanguage::English);
            CheckTexts(cfg, out);
        }
        const LanguageTables english(cfg);
        for (int value = 1; value < kLocalLanguageCount; ++value) {
            const auto lan = static_cast<LocalLanguage>(value);
            out.language = LocalLanguageName(lan);
            before = ember::Log::Errors().size();
            if (!Collect(cfg, lan, before, cfg.LoadConfigs(lan), out))
                continue;
            CheckTexts(cfg, out);
            if (englishLoaded)
                CompareLanguages(english, LanguageTables(cfg), out);
        }
    }
    CfgMgr::Instance = previous;
    return out.list;
}

}  // namespace emberdeck
