// The text checks of one language: the interface and tutorial texts the game
// reads by id, the digits the panels replace in them, and no empty text.
#include "game/config/CfgMgr.h"
#include "game/config/CfgTables.h"
#include "game/config/ContentCheck.h"

namespace emberdeck {

namespace {

// Interface texts the panels read by id, and the digits each one has replaced:
// 8 the encyclopedia's found count, 107 the guided task, 111 to 117 the year-end,
// selling and game-over panels, 123 an unseen card, 124 no advert ready, 125 too
// few magic stones, 129 and 130 the idea filters, 132 to 134 the idea details,
// 186 an advert left before its end.
struct WordNeed {
    int id;
    const char* placeholder;  // nullptr: none
};
constexpr WordNeed kUIWordNeeds[] = {
    {8, "100/223"}, {107, nullptr}, {111, "1"},     {112, nullptr}, {113, "2"},     {114, "2"},
    {115, "2"},     {117, "3"},     {123, nullptr}, {124, nullptr}, {125, nullptr}, {129, nullptr},
    {130, nullptr}, {132, nullptr}, {133, nullptr}, {134, nullptr}, {186, nullptr}};

constexpr int kTutorialWords[] = {2000, 1000, 1001, 1003, 1100, 1101, 1102, 1103, 1104, 1200,
                                  1201, 1204, 1205, 1300, 1301, 1302, 1400, 1401, 1402, 1500,
                                  1501, 1502, 1600, 1601, 1602, 1650, 1651, 1653, 1654, 1655,
                                  1700, 1701, 1702, 1703, 1704, 1800, 1801, 1900};

}  // namespace

void CheckTexts(const CfgMgr& cfg, ContentProblems& out) {
    for (const WordNeed& need : kUIWordNeeds) {
        auto word = cfg.uiWordCfgDic.Find(need.id);
        if (!word)
            out.Add(CfgTables::UIWord, need.id, "", "the interface text is missing");
        else if (need.placeholder && word->Word.find(need.placeholder) == std::string::npos)
            out.Add(
                CfgTables::UIWord, need.id, "Word",
                std::string("must contain \"") + need.placeholder + "\", which the panel replaces");
    }
    for (int id : kTutorialWords)
        if (!cfg.tutorialWordCfgDic.ContainsKey(id))
            out.Add(CfgTables::TutorialWord, id, "", "the tutorial text is missing");
    // A text must say something, and hold no control byte: the screen draws a text only
    // up to a NUL, and the others show as boxes.
    auto nonEmpty = [&](const char* table, int id, const char* field, const std::string& s) {
        if (s.find_first_not_of(" \t\r\n") == std::string::npos) {
            out.Add(table, id, field, "the text is empty");
            return;
        }
        for (size_t i = 0; i < s.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(s[i]);
            if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F) {
                static const char kHex[] = "0123456789ABCDEF";
                out.Add(table, id, field,
                        std::string("holds the control byte 0x") + kHex[c >> 4] + kHex[c & 15] +
                            " at byte " + std::to_string(i));
                return;
            }
        }
    };
    for (const auto& [id, c] : cfg.cardCfgDic)
        nonEmpty(CfgTables::Card, id, "Name", c->Name);
    for (const auto& [id, c] : cfg.cardCfgDic)
        nonEmpty(CfgTables::Card, id, "Desc", c->Desc);
    for (const auto& [id, b] : cfg.cardBagCfgDic)
        nonEmpty(CfgTables::CardBag, id, "Name", b->Name);
    for (const auto& [id, g] : cfg.taskGroupCfgDic)
        nonEmpty(CfgTables::TaskGroup, id, "Name", g->Name);
    for (const auto& [id, t] : cfg.taskCfgDic)
        nonEmpty(CfgTables::Task, id, "Name", t->Name);
    for (const auto& [id, g] : cfg.ideaGroupCfgDic)
        nonEmpty(CfgTables::IdeaGroup, id, "Name", g->Name);
    for (const auto& [id, c] : cfg.cardClassCfgDic)
        nonEmpty(CfgTables::CardClass, id, "Name", c->Name);
    for (const auto& [id, a] : cfg.achieveCfgDic) {
        nonEmpty(CfgTables::Achieve, id, "Title", a->Title);
        nonEmpty(CfgTables::Achieve, id, "Name", a->Name);
    }
    for (const auto& [id, w] : cfg.uiWordCfgDic)
        nonEmpty(CfgTables::UIWord, id, "Word", w->Word);
    for (const auto& [id, g] : cfg.achieveGroupDic)
        nonEmpty(CfgTables::AchieveGroup, id, "Name", g->Name);
    for (const auto& [id, w] : cfg.tutorialWordCfgDic)
        nonEmpty(CfgTables::TutorialWord, id, "Word", w->Word);
}

}  // namespace emberdeck
