// The keeper of every configuration table: loads the 23 tables in their fixed
// order (the last ten from the chosen language's folder), builds the indexes the
// rules walk, and hands out records. Records are immutable and shared, so a card
// that holds one keeps it valid when a language change reloads everything.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/config/AchieveCfg.h"
#include "game/config/AchieveGroupCfg.h"
#include "game/config/AchieveRewardCfg.h"
#include "game/config/AutoMadeCfg.h"
#include "game/config/CardBagCfg.h"
#include "game/config/CardCfg.h"
#include "game/config/CardClassCfg.h"
#include "game/config/CardTreeCfg.h"
#include "game/config/CfgDic.h"
#include "game/config/CfgType.h"
#include "game/config/CombineDestroyNewCfg.h"
#include "game/config/CombineNewCfg.h"
#include "game/config/IdeaGroupCfg.h"
#include "game/config/LocalLanguage.h"
#include "game/config/ManHighMadeCfg.h"
#include "game/config/ManLowMadeCfg.h"
#include "game/config/MonsteDoorCfg.h"
#include "game/config/NotManDieCfg.h"
#include "game/config/NotManMadeCfg.h"
#include "game/config/StartCardsCfg.h"
#include "game/config/StoreCfg.h"
#include "game/config/TaskCfg.h"
#include "game/config/TaskGroupCfg.h"
#include "game/config/TaskType.h"
#include "game/config/TravelShopCfg.h"
#include "game/config/TutorialWordCfg.h"
#include "game/config/UIWordCfg.h"

namespace ember {
class Resources;
}

namespace emberdeck {

class CfgMgr {
public:
    static constexpr int kNewbieTaskIdLimit = 200;  // task ids below it form the newbie chain
    static constexpr int kIdeaIdMin = 10000;
    static constexpr int kIdeaIdMax = 19999;

    // Sets Instance and loads every table at once in the given language.
    CfgMgr(const ember::Resources& resources, LocalLanguage language);
    ~CfgMgr();
    CfgMgr(const CfgMgr&) = delete;
    CfgMgr& operator=(const CfgMgr&) = delete;
    static CfgMgr* Instance;

    // (Re)loads the 23 tables in their fixed order, rebuilds the indexes and raises
    // EventClass::OnFinishLoadCfgs. A language whose folder is missing is replaced by
    // English for this load (logged). A damaged table is logged with its file name and
    // stops the load there: its container stays empty, the tables after it keep what
    // they held, the indexes are not rebuilt and no event fires; the result is false.
    bool LoadConfigs(LocalLanguage language);

    // The record of that table with that id; none when the table lacks the id, the type
    // is not one of the 21 tables, or the record is not a T.
    template <class T>
    std::shared_ptr<const T> Get(CfgType type, int id) const {
        return std::dynamic_pointer_cast<const T>(GetBase(type, id));
    }
    std::shared_ptr<const BaseCfg> GetBase(CfgType type, int id) const;

    // "Cfg/{0}" for a language-independent table, "Cfg/Language/{0}/{1}" for one per language.
    static std::string CfgPath(const std::string& tableName);
    static std::string LanguageCfgPath(LocalLanguage language, const std::string& tableName);

    // The language the last load read its texts from (after any fallback).
    LocalLanguage LoadedLanguage() const { return loadedLanguage_; }
    // The message of the fault that stopped the last load; empty after a clean load.
    const std::string& LastError() const { return lastError_; }

    // The 23 tables, in table-file order.
    CfgDic<ManHighMadeCfg> manHighMadeCfgDic;
    CfgDic<ManLowMadeCfg> manLowMadeCfgDic;
    CfgDic<StoreCfg> storeCfgDic;
    CfgDic<MonsteDoorCfg> monsterDoorCfgDic;
    CfgDic<AchieveRewardCfg> achieveRewardDic;
    CfgDic<StartCardsCfg> startCardsCfgDic;
    CfgDic<TravelShopCfg> travelShopCfgDic;
    CfgDic<CombineNewCfg> combineNewCfgDic;
    CfgDic<CombineDestroyNewCfg> combineDestroyNewCfgDic;
    CfgDic<AutoMadeCfg> autoMadeCfgDic;
    CfgDic<NotManMadeCfg> notManMadeCfgDic;
    CfgDic<NotManDieCfg> notManDieCfgDic;
    CfgDic<CardTreeCfg> cardTreeCfgDic;
    CfgDic<CardCfg> cardCfgDic;
    CfgDic<CardBagCfg> cardBagCfgDic;
    CfgDic<TaskGroupCfg> taskGroupCfgDic;
    CfgDic<TaskCfg> taskCfgDic;
    CfgDic<IdeaGroupCfg> ideaGroupCfgDic;
    CfgDic<CardClassCfg> cardClassCfgDic;
    CfgDic<AchieveCfg> achieveCfgDic;
    CfgDic<UIWordCfg> uiWordCfgDic;
    CfgDic<AchieveGroupCfg> achieveGroupDic;
    CfgDic<TutorialWordCfg> tutorialWordCfgDic;

    // Derived from the tables after every complete load.
    std::vector<int> ideaCardIdList;  // card ids 10000..19999, card-table order
    // The idea card that teaches each card-tree entry: the first in card-table
    // order whose Priority is the entry's id.
    std::unordered_map<int, int> teachingIdeaDic;
    // Task records by type, each list in task-table order.
    std::map<TaskType, std::vector<std::shared_ptr<const TaskCfg>>> taskCfgTypesDic;
    std::vector<int> newbieTaskIdList;  // task ids below 200, task-table order
    std::vector<std::shared_ptr<const AchieveCfg>> achieveCfgList;  // achievement-table order

private:
    void RebuildIndexes();

    const ember::Resources& resources_;
    LocalLanguage loadedLanguage_ = LocalLanguage::English;
    std::string lastError_;
};

}  // namespace emberdeck
