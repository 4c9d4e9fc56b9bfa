// The file names of the 23 tables, as they lie under Cfg/ (language-independent)
// and Cfg/Language/<language>/ (one per language).
#pragma once

namespace emberdeck {

// The order here isn't that of CfgType's numbers, so the two can't be matched by position. The
// content check also puts these names into its problems as the table, so a changed name shows up
// in its messages too.
struct CfgTables {
    static constexpr const char* ManHighMade = "人工高级制造配置表";
    static constexpr const char* ManLowMade = "人工低级制造配置表";
    static constexpr const char* Store = "商店配置表";
    // Has no CfgType value, so CfgMgr::Get can't be asked for it by type.
    static constexpr const char* MonsterDoor = "怪物入口配置表";
    static constexpr const char* AchieveReward = "成就奖励配置表";
    static constexpr const char* StartCards = "指定卡包配置表";
    static constexpr const char* TravelShop = "旅行推车配置表";
    static constexpr const char* CombineNew = "组合创新配置表";
    static constexpr const char* CombineDestroyNew = "组合消失出新卡配置表";
    static constexpr const char* AutoMade = "自动产出配置表";
    static constexpr const char* NotManMade = "非人工制造配置表";
    static constexpr const char* NotManDie = "非人类死亡配置表";
    static constexpr const char* CardTree = "卡牌合成树配置表";
    // Per language.
    static constexpr const char* Card = "卡牌基础配置表";
    // Holds numbers and lists as well as texts; CompareLanguages expects those, such as NeedGold
    // and NormalOutList, to equal the English ones, so a change to them belongs in every
    // language's file.
    static constexpr const char* CardBag = "卡包配置表";
    static constexpr const char* TaskGroup = "任务组配置表";
    static constexpr const char* Task = "任务配置表";
    static constexpr const char* IdeaGroup = "主意分类配置表";
    static constexpr const char* CardClass = "卡牌百科分类配置表";
    // Like MonsterDoor it has no CfgType value; the checks walk its dictionary directly.
    static constexpr const char* Achieve = "成就配置表";
    static constexpr const char* UIWord = "界面文字配置表";
    static constexpr const char* AchieveGroup = "成就组配置表";
    static constexpr const char* TutorialWord = "新手教程文字配置表";
};

}  // namespace emberdeck
