// Comparing one language's tables with English.
#include "game/config/LanguageTables.h"

#include "game/config/CfgTables.h"

namespace emberdeck {

namespace {

// Same ids as English in the same order; where a field that is not a text differs,
// the game would play differently by language.
template <class T, class Same>
void CompareTable(const char* table, const CfgDic<T>& english, const CfgDic<T>& other,
                  ContentProblems& out, Same same) {
    // First pass, over English: finds the records the other language lacks, which the second pass
    // can't see because it walks only the other table.
    for (const auto& [id, record] : english)
        if (!other.ContainsKey(id))
            out.Add(table, id, "", "the record is missing in this language");
    // Position in the other table, compared with the same position in English.
    size_t index = 0;
    for (const auto& [id, record] : other) {
        auto base = english.Find(id);
        if (!base) {
            out.Add(table, id, "", "the record exists only in this language");
        } else {
            // An empty result means the records agree; otherwise it is the name of the first field
            // that differs, so one record gives at most one such problem per run.
            std::string field = same(*base, *record);
            if (!field.empty())
                out.Add(table, id, field, "differs from the English table");
            // The size test keeps at() within English when the other table is longer. Positions
            // are compared, not neighbours: with English 1, 2, 3 and the other 1, 3, record 2 is
            // missing and 3, at index 1 where English has 2, is also named as out of order.
            if (index < english.size() && english.at(index).first != id)
                out.Add(table, id, "", "the records are in another order than in English");
        }
        // Counts a record English lacks as well, since it takes up a place and shifts those behind
        // it.
        ++index;
    }
}

}  // namespace

// Expects both sets to be completely loaded, as CheckContent makes sure before calling; a
// half-loaded one would list each absent record as a problem. Texts may differ freely, so the
// lambdas look only at fields that steer play, and each returns the field's name for the message
// or "" when all agree.
void CompareLanguages(const LanguageTables& en, const LanguageTables& lan, ContentProblems& out) {
    // For tables where only ids and order have to agree; generic parameters let one lambda serve
    // all of their record types.
    auto none = [](const auto&, const auto&) { return std::string(); };
    // Name and Desc are left out because they are translated; CheckTexts sees to it that they
    // aren't empty.
    CompareTable(CfgTables::Card, en.cards, lan.cards, out, [](const CardCfg& a, const CardCfg& b) {
        if (a.IsCanStack != b.IsCanStack)
            return "IsCanStack";
        if (a.Priority != b.Priority)
            return "Priority";
        if (a.Class != b.Class)
            return "Class";
        if (a.SellGold != b.SellGold)
            return "SellGold";
        if (a.ProvideFood != b.ProvideFood)
            return "ProvideFood";
        if (a.CostFood != b.CostFood)
            return "CostFood";
        if (a.Blood != b.Blood)
            return "Blood";
        if (a.AttackSpeed != b.AttackSpeed)
            return "AttackSpeed";
        if (a.DamageRange != b.DamageRange)
            return "DamageRange";
        if (a.HitPercent != b.HitPercent)
            return "HitPercent";
        return "";
    });
    // A bag's price, task amount and contents have to match, or the same purchase would give
    // different cards by language.
    CompareTable(CfgTables::CardBag, en.bags, lan.bags, out,
                 [](const CardBagCfg& a, const CardBagCfg& b) {
                     if (a.NeedGold != b.NeedGold)
                         return "NeedGold";
                     if (a.TaskAmount != b.TaskAmount)
                         return "TaskAmount";
                     if (a.NormalOutList != b.NormalOutList)
                         return "NormalOutList";
                     if (a.NormalOutAmount != b.NormalOutAmount)
                         return "NormalOutAmount";
                     if (a.SpecialList != b.SpecialList)
                         return "SpecialList";
                     if (a.SpecialAmount != b.SpecialAmount)
                         return "SpecialAmount";
                     return "";
                 });
    CompareTable(CfgTables::Task, en.tasks, lan.tasks, out, [](const TaskCfg& a, const TaskCfg& b) {
        // The returned name is what the message shows, which is why it reads "TaskType" although
        // the member is taskType.
        if (a.taskType != b.taskType)
            return "TaskType";
        if (a.TargetCard != b.TargetCard)
            return "TargetCard";
        if (a.TaskValue != b.TaskValue)
            return "TaskValue";
        return "";
    });
    CompareTable(CfgTables::Achieve, en.achieves, lan.achieves, out,
                 [](const AchieveCfg& a, const AchieveCfg& b) {
                     if (a.achieveType != b.achieveType)
                         return "AchieveType";
                     if (a.TargetCard != b.TargetCard)
                         return "TargetCard";
                     if (a.AchieveValueList != b.AchieveValueList)
                         return "AchieveValueList";
                     // The wording of Name is free, but "{0}" must be in both names or in neither:
                     // "Sell {0} cards" against a translation without "{0}" is reported, while its
                     // place in the sentence may differ.
                     if ((a.Name.find("{0}") == a.Name.npos) != (b.Name.find("{0}") == b.Name.npos))
                         return "Name";
                     return "";
                 });
    // From here on the tables are compared by id and order alone. A table added per language needs
    // its own call here, since nothing walks CfgTables to find it.
    CompareTable(CfgTables::TaskGroup, en.taskGroups, lan.taskGroups, out, none);
    CompareTable(CfgTables::IdeaGroup, en.ideaGroups, lan.ideaGroups, out, none);
    CompareTable(CfgTables::CardClass, en.cardClasses, lan.cardClasses, out, none);
    CompareTable(CfgTables::UIWord, en.uiWords, lan.uiWords, out, none);
    CompareTable(CfgTables::AchieveGroup, en.achieveGroups, lan.achieveGroups, out, none);
    CompareTable(CfgTables::TutorialWord, en.tutorialWords, lan.tutorialWords, out, none);
}

}  // namespace emberdeck
