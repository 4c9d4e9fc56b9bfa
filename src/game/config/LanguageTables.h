// The per-language tables of one load, kept so the content check can compare
// each language with English.
#pragma once

#include "game/config/CfgMgr.h"
#include "game/config/ContentProblems.h"

namespace emberdeck {

// The per-language tables of one load, kept to compare the languages.
struct LanguageTables {
    explicit LanguageTables(const CfgMgr& c)
        : cards(c.cardCfgDic),
          bags(c.cardBagCfgDic),
          taskGroups(c.taskGroupCfgDic),
          tasks(c.taskCfgDic),
          ideaGroups(c.ideaGroupCfgDic),
          cardClasses(c.cardClassCfgDic),
          achieves(c.achieveCfgDic),
          uiWords(c.uiWordCfgDic),
          achieveGroups(c.achieveGroupDic),
          tutorialWords(c.tutorialWordCfgDic) {}
    CfgDic<CardCfg> cards;
    CfgDic<CardBagCfg> bags;
    CfgDic<TaskGroupCfg> taskGroups;
    CfgDic<TaskCfg> tasks;
    CfgDic<IdeaGroupCfg> ideaGroups;
    CfgDic<CardClassCfg> cardClasses;
    CfgDic<AchieveCfg> achieves;
    CfgDic<UIWordCfg> uiWords;
    CfgDic<AchieveGroupCfg> achieveGroups;
    CfgDic<TutorialWordCfg> tutorialWords;
};

// Every record of English in the other language and no other, in the same order,
// with the same values in every field that is not a text.
void CompareLanguages(const LanguageTables& english, const LanguageTables& other,
                      ContentProblems& out);

}  // namespace emberdeck
