// Loading the tables in their fixed order and building the indexes over them.
#include "game/config/CfgMgr.h"

#include "engine/log/Log.h"
#include "engine/res/Resources.h"
#include "game/config/CfgTables.h"
#include "game/core/EventClass.h"

namespace emberdeck {

CfgMgr* CfgMgr::Instance = nullptr;

CfgMgr::CfgMgr(const ember::Resources& resources, LocalLanguage language) : resources_(resources) {
    // Set before the load, because LoadConfigs raises OnFinishLoadCfgs and its handlers may
    // already reach the tables through Instance. A load that stops does not fail the constructor;
    // LastError() tells the creator.
    Instance = this;
    LoadConfigs(language);
}

CfgMgr::~CfgMgr() {
    // When a second manager has already taken over Instance, destroying the older one must not
    // clear it.
    if (Instance == this)
        Instance = nullptr;
}

std::string CfgMgr::CfgPath(const std::string& tableName) {
    return "Cfg/" + tableName;
}

// LocalLanguageName gives the folder name, so the two must match; LoadConfigs builds the same
// folder path for its check.
std::string CfgMgr::LanguageCfgPath(LocalLanguage language, const std::string& tableName) {
    return "Cfg/Language/" + LocalLanguageName(language) + "/" + tableName;
}

bool CfgMgr::LoadConfigs(LocalLanguage language) {
    lastError_.clear();
    // A stored language without tables (a newer build's language, a damaged value)
    // would leave the game without a single card; read English for this run instead
    // and leave the stored choice as it is.
    LocalLanguage lan = language;
    // English skips the folder check since it is the fallback itself; without its folder the first
    // per-language table below throws and the load stops there.
    if (lan != LocalLanguage::English &&
        !resources_.DirectoryExists("Cfg/Language/" + LocalLanguageName(lan))) {
        ember::Log::Error("no tables for the language " + LocalLanguageName(lan) +
                          "; English is used instead");
        lan = LocalLanguage::English;
    }
    // Set before any table is read, so after a stopped load it names the language that was tried,
    // while later tables may still hold another one.
    loadedLanguage_ = lan;

    // The container passed in decides the record type: Load takes its T from the CfgDic it gets.
    auto shared = [&](const char* table, auto& dic) {
        BaseCfg::Load(resources_, CfgPath(table), dic);
    };
    auto perLanguage = [&](const char* table, auto& dic) {
        BaseCfg::Load(resources_, LanguageCfgPath(lan, table), dic);
    };
    // Each Load replaces its container at once, and nothing is rolled back. With a fault in
    // CardBag, the 15th table, the 14 before it are new, cardBagCfgDic is empty and the 8 after it
    // keep their old records.
    try {
        shared(CfgTables::ManHighMade, manHighMadeCfgDic);
        shared(CfgTables::ManLowMade, manLowMadeCfgDic);
        shared(CfgTables::Store, storeCfgDic);
        shared(CfgTables::MonsterDoor, monsterDoorCfgDic);
        shared(CfgTables::AchieveReward, achieveRewardDic);
        shared(CfgTables::StartCards, startCardsCfgDic);
        shared(CfgTables::TravelShop, travelShopCfgDic);
        shared(CfgTables::CombineNew, combineNewCfgDic);
        shared(CfgTables::CombineDestroyNew, combineDestroyNewCfgDic);
        shared(CfgTables::AutoMade, autoMadeCfgDic);
        shared(CfgTables::NotManMade, notManMadeCfgDic);
        shared(CfgTables::NotManDie, notManDieCfgDic);
        shared(CfgTables::CardTree, cardTreeCfgDic);
        perLanguage(CfgTables::Card, cardCfgDic);
        perLanguage(CfgTables::CardBag, cardBagCfgDic);
        perLanguage(CfgTables::TaskGroup, taskGroupCfgDic);
        perLanguage(CfgTables::Task, taskCfgDic);
        perLanguage(CfgTables::IdeaGroup, ideaGroupCfgDic);
        perLanguage(CfgTables::CardClass, cardClassCfgDic);
        perLanguage(CfgTables::Achieve, achieveCfgDic);
        perLanguage(CfgTables::UIWord, uiWordCfgDic);
        perLanguage(CfgTables::AchieveGroup, achieveGroupDic);
        perLanguage(CfgTables::TutorialWord, tutorialWordCfgDic);
    } catch (const std::exception& e) {
        // The indexes still point to the records of the last complete load; their shared pointers
        // keep these alive although the containers have moved on.
        lastError_ = e.what();
        ember::Log::Error("loading the tables stopped: " + lastError_);
        return false;
    }
    // Must come before the event, so that its handlers find indexes that match the new tables.
    RebuildIndexes();
    EventClass::OnFinishLoadCfgs.Invoke();
    return true;
}

void CfgMgr::RebuildIndexes() {
    // Each index is emptied first, since this runs again on every reload and would otherwise list
    // the ids twice.
    ideaCardIdList.clear();
    teachingIdeaDic.clear();
    for (const auto& [id, card] : cardCfgDic)
        if (id >= kIdeaIdMin && id <= kIdeaIdMax) {
            ideaCardIdList.push_back(id);
            teachingIdeaDic.emplace(card->Priority, id);  // the first idea of an entry stays
        }

    taskCfgTypesDic.clear();
    newbieTaskIdList.clear();
    for (const auto& [id, task] : taskCfgDic) {
        // The list of a type is created by its first task, so a type without tasks has no key in
        // the map. Newbie tasks are listed here as well as in newbieTaskIdList.
        taskCfgTypesDic[task->taskType].push_back(task);
        if (id < kNewbieTaskIdLimit)
            newbieTaskIdList.push_back(id);
    }

    achieveCfgList.clear();
    // Shares the records with achieveCfgDic, so no achievement is copied.
    for (const auto& [id, achieve] : achieveCfgDic)
        achieveCfgList.push_back(achieve);
}

std::shared_ptr<const BaseCfg> CfgMgr::GetBase(CfgType type, int id) const {
    // Each case turns the found record into a pointer to its BaseCfg part, and Get casts it back
    // to the wanted type. The monster door and achievement tables have no case; their records are
    // read from monsterDoorCfgDic and achieveCfgDic directly.
    switch (type) {
        case CfgType::ManHighMade:
            return manHighMadeCfgDic.Find(id);
        case CfgType::ManLowMade:
            return manLowMadeCfgDic.Find(id);
        case CfgType::AutoMade:
            return autoMadeCfgDic.Find(id);
        case CfgType::NotManMade:
            return notManMadeCfgDic.Find(id);
        case CfgType::CombineNew:
            return combineNewCfgDic.Find(id);
        case CfgType::StartCards:
            return startCardsCfgDic.Find(id);
        case CfgType::NotManDie:
            return notManDieCfgDic.Find(id);
        case CfgType::CombineDestroyNew:
            return combineDestroyNewCfgDic.Find(id);
        case CfgType::TravelShop:
            return travelShopCfgDic.Find(id);
        case CfgType::Store:
            return storeCfgDic.Find(id);
        case CfgType::AchieveReward:
            return achieveRewardDic.Find(id);
        case CfgType::CardTree:
            return cardTreeCfgDic.Find(id);
        case CfgType::Card:
            return cardCfgDic.Find(id);
        case CfgType::CardBag:
            return cardBagCfgDic.Find(id);
        case CfgType::TaskGroup:
            return taskGroupCfgDic.Find(id);
        case CfgType::Task:
            return taskCfgDic.Find(id);
        case CfgType::IdeaGroup:
            return ideaGroupCfgDic.Find(id);
        case CfgType::CardClass:
            return cardClassCfgDic.Find(id);
        case CfgType::UIWord:
            return uiWordCfgDic.Find(id);
        case CfgType::AchieveGroup:
            return achieveGroupDic.Find(id);
        case CfgType::TutorialWord:
            return tutorialWordCfgDic.Find(id);
    }
    // Reached for a type value that matches no case; Get passes the null on, just as for an id the
    // table lacks.
    return nullptr;
}

}  // namespace emberdeck
