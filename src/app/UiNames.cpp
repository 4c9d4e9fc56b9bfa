// The element names and panel states (see UiNames.h). A new button or panel is
// one row in a table here.
#include "app/UiNames.h"

#include <functional>

#include "engine/ui/Text.h"
#include "game/kit/Button.h"
#include "game/rules/economy/CardBagItem.h"
#include "game/rules/economy/CardFactory.h"
#include "game/rules/economy/CardFactoryLogic.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/StackSceneMgr.h"
#include "game/view/economy/EatFoodPanel.h"
#include "game/view/economy/GameOverPanel.h"
#include "game/view/economy/GameUIMgr.h"
#include "game/view/economy/NewYearPanel.h"
#include "game/view/economy/RedTimeTipsPanel.h"
#include "game/view/economy/RefreshCardsPanel.h"
#include "game/view/economy/SellMoreCardPanel.h"
#include "game/view/platform/GameSdkPanel.h"
#include "game/view/platform/NetworkTipsPanel.h"
#include "game/view/platform/RewardAdScreen.h"
#include "game/view/platform/StoreItem.h"
#include "game/view/platform/StorePanel.h"
#include "game/view/platform/TimeToRestPanel.h"
#include "game/view/progress/AchieveGroup.h"
#include "game/view/progress/AchieveItem.h"
#include "game/view/progress/AchievePanel.h"
#include "game/view/progress/AchieveRewardItem.h"
#include "game/view/progress/BaiKePanel.h"
#include "game/view/progress/CardBookItem.h"
#include "game/view/progress/CardInfoPanel.h"
#include "game/view/progress/CardTreeMap.h"
#include "game/view/progress/IdeaDetailPanel.h"
#include "game/view/progress/IdeaItem.h"
#include "game/view/progress/IdeaListView.h"
#include "game/view/progress/LeftInfoPanel.h"
#include "game/view/progress/SmallItem.h"
#include "game/view/progress/TaskGroupItem.h"
#include "game/view/progress/TaskGuidePanel.h"
#include "game/view/start/LanguagePanel.h"
#include "game/view/start/LoginPanel.h"
#include "game/view/start/SettingPanel.h"
#include "game/view/tutorial/TutorialMgr.h"
#include "game/view/tutorial/TutorialPanel.h"
#include "game/view/tutorial/TutorialTitle.h"

namespace emberdeck {

namespace {

using Getter = std::function<ember::Node*()>;

// Gives nodes of the user interface fixed text names and tells which panels are shown. Two tables,
// Entries and Panels, pair each name with a getter that looks its node up at the moment of asking,
// so the tables can be built before any panel exists and stay valid when panels come and go.
// FindUiElement runs the getter behind a name, while PanelStates and PanelShown pass theirs
// through Shown. ScriptNameOf goes the other way, from a node to a name, by trying the names one
// after another. A getter yields null when the manager or panel it starts from does not exist.
GameUIMgr* Hud() {
    return GameUIMgr::Ins;
}

// A field of a panel the HUD holds.
template <class Panel, class Field>
Getter HudPanelField(Panel* GameUIMgr::*panel, Field* Panel::*field) {
    // Captures two member pointers, not addresses: the first picks the panel on the HUD, the
    // second the field on that panel. Both steps are taken anew on each call, and a missing HUD or
    // panel gives null.
    return [panel, field]() -> ember::Node* {
        Panel* p = Hud() ? Hud()->*panel : nullptr;
        // The field converts to ember::Node* here, so its class must be fully declared and derive
        // from Node. A row for a new kind of field therefore needs that class's header included
        // above.
        return p ? p->*field : nullptr;
    };
}

template <class Field>
Getter HudField(Field* GameUIMgr::*field) {
    // The one-step form, for a field that sits on the HUD itself.
    return [field]() -> ember::Node* { return Hud() ? Hud()->*field : nullptr; };
}

template <class Panel, class Field>
Getter InsField(Field* Panel::*field) {
    // The class whose Ins is asked is deduced from the member pointer: &SettingPanel::root asks
    // SettingPanel::Ins. For a member inherited from a base class, C++ would deduce the base
    // instead.
    return [field]() -> ember::Node* { return Panel::Ins ? Panel::Ins->*field : nullptr; };
}

// The i-th of a list a panel holds, none past its end.
template <class Panel, class Item>
Getter InsListItem(std::vector<Item*> Panel::*list, int i) {
    return [list, i]() -> ember::Node* {
        // The size is read on each call, so a row added to the list later is found under its name.
        // Only the upper end is tested, as the loops that make these getters count from 0.
        if (!Panel::Ins || i >= static_cast<int>((Panel::Ins->*list).size()))
            return nullptr;
        return (Panel::Ins->*list)[i];
    };
}

template <class Field>
Getter LanguageField(Field* LanguagePanel::*field) {
    // The language panel is reached through SettingPanel, so its names find nothing while there is
    // no SettingPanel.
    return [field]() -> ember::Node* {
        LanguagePanel* l = SettingPanel::Ins ? SettingPanel::Ins->languagePanel : nullptr;
        return l ? l->*field : nullptr;
    };
}

// One name and the way to its node. The name is compared whole and case-sensitively, brackets and
// index included.
struct Entry {
    std::string name;
    // Run at each lookup; null means that the element is not there at the moment.
    Getter get;
};

// The HUD builds six bag buttons; a name past the last one finds nothing.
constexpr int kBagNames = 6;
// Task groups are named by one digit, 1 to 9.
constexpr int kTaskGroupNames = 9;
// Rows of the idea list and of the encyclopedia a script can name.
constexpr int kIdeaNames = 200;
constexpr int kCategoryNames = 20;
// These limits bound the names, not the rows. A name within the limit but past the last row is
// known and finds nothing, while BaiKePanel.cards[500] is not known at all, since the last index
// is 499.
constexpr int kBookCardNames = 500;
// An achievement group holds at most 99 ids; the names stop at a screenful and more.
constexpr int kAchieveRowNames = 20;

// Builds the table on the first call and hands out the same vector afterwards. No getter runs
// while building, so this may be called before there is any user interface. The order of the rows
// counts: FindUiElement and ScriptNameOf both stop at the first match.
const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries = [] {
        // The rows with fixed names come first; the loops below append the indexed ones.
        std::vector<Entry> e = {
            {"LoginPanel.newGameBtn", InsField(&LoginPanel::newGameBtn)},
            {"LoginPanel.newBtn", InsField(&LoginPanel::newBtn)},
            {"LoginPanel.lastBtn", InsField(&LoginPanel::lastBtn)},
            {"LoginPanel.achieveBtn", InsField(&LoginPanel::achieveBtn)},
            {"LoginPanel.baiKeBtn", InsField(&LoginPanel::baiKeBtn)},
            {"LoginPanel.addLifeBtn", InsField(&LoginPanel::addLifeBtn)},
            {"LoginPanel.addStoneBtn", InsField(&LoginPanel::addStoneBtn)},
            {"LoginPanel.shopBtn", InsField(&LoginPanel::shopBtn)},
            {"LoginPanel.paiHangBtn", InsField(&LoginPanel::paiHangBtn)},
            {"LoginPanel.shareBtn", InsField(&LoginPanel::shareBtn)},
            {"LoginPanel.tutorialBtn", InsField(&LoginPanel::tutorialBtn)},
            {"LoginPanel.magicStoneText", InsField(&LoginPanel::magicStoneText)},
            {"StackSceneMgr.startCardFactory",
             []() -> ember::Node* {
                 return StackSceneMgr::Ins ? StackSceneMgr::Ins->startCardFactory : nullptr;
             }},
            {"CardLifeLogic.goldBoxCard",
             []() -> ember::Node* {
                 // The field is a reference that has to be resolved with Get, so InsField, which
                 // takes plain pointer members, does not fit. The same goes for TutorialMgr's
                 // ideaItem below.
                 return CardLifeLogic::Ins ? CardLifeLogic::Ins->goldBoxCard.Get() : nullptr;
             }},
            {"LoginPanel.continueBtn", InsField(&LoginPanel::continueBtn)},
            {"LoginPanel.tutorialBtn", InsField(&LoginPanel::tutorialBtn)},
            {"TutorialMgr.ideaItem",
             []() -> ember::Node* {
                 return TutorialMgr::Ins ? TutorialMgr::Ins->ideaItem.Get() : nullptr;
             }},
            {"TutorialMgr.maskAdBtn", InsField(&TutorialMgr::maskAdBtn)},
            {"TutorialMgr.skipBtn", InsField(&TutorialMgr::skipBtn)},
            {"GameUIMgr.leftArrowTrans", HudField(&GameUIMgr::leftArrowTrans)},
            {"GameUIMgr.oneSpeedBtn", HudField(&GameUIMgr::oneSpeedBtn)},
            {"GameUIMgr.twoSpeedBtn", HudField(&GameUIMgr::twoSpeedBtn)},
            {"GameUIMgr.pauseBtn", HudField(&GameUIMgr::pauseBtn)},
            {"GameUIMgr.pausePanel", HudField(&GameUIMgr::pausePanel)},
            {"GameUIMgr.settingBtnTrans", HudField(&GameUIMgr::settingBtnTrans)},
            {"GameUIMgr.sellBtn", HudField(&GameUIMgr::sellBtn)},
            {"GameUIMgr.foodAmountText", HudField(&GameUIMgr::foodAmountText)},
            {"GameUIMgr.goldAmountText", HudField(&GameUIMgr::goldAmountText)},
            {"GameUIMgr.cardsAmountText", HudField(&GameUIMgr::cardsAmountText)},
            {"GameUIMgr.yearText", HudField(&GameUIMgr::yearText)},
            {"GameUIMgr.ideaTipsRoot", HudField(&GameUIMgr::ideaTipsRoot)},
            {"EatFoodPanel.root", HudPanelField(&GameUIMgr::eatFoodPanel, &EatFoodPanel::root)},
            {"EatFoodPanel.uiObj", HudPanelField(&GameUIMgr::eatFoodPanel, &EatFoodPanel::uiObj)},
            {"EatFoodPanel.showObj",
             HudPanelField(&GameUIMgr::eatFoodPanel, &EatFoodPanel::showObj)},
            {"GameOverPanel.root", HudPanelField(&GameUIMgr::gameOverPanel, &GameOverPanel::root)},
            {"GameOverPanel.returnBtn",
             HudPanelField(&GameUIMgr::gameOverPanel, &GameOverPanel::returnBtn)},
            {"GameOverPanel.recoverAllBtn",
             HudPanelField(&GameUIMgr::gameOverPanel, &GameOverPanel::recoverAllBtn)},
            {"GameOverPanel.addStoneBtn",
             HudPanelField(&GameUIMgr::gameOverPanel, &GameOverPanel::addStoneBtn)},
            {"NewYearPanel.root", HudPanelField(&GameUIMgr::newYearPanel, &NewYearPanel::root)},
            {"SellMoreCardPanel.root",
             HudPanelField(&GameUIMgr::sellMoreCardPanel, &SellMoreCardPanel::root)},
            {"RedTimeTipsPanel.root",
             HudPanelField(&GameUIMgr::redTimeTips, &RedTimeTipsPanel::root)},
            {"RefreshCardsPanel.btnTrans",
             HudPanelField(&GameUIMgr::refreshCardsPanel, &RefreshCardsPanel::btnTrans)},
            {"SettingPanel.root", InsField(&SettingPanel::root)},
            {"SettingPanel.returnBtn", InsField(&SettingPanel::returnBtn)},
            {"SettingPanel.musicBtn", InsField(&SettingPanel::musicBtn)},
            {"SettingPanel.audioBtn", InsField(&SettingPanel::audioBtn)},
            {"SettingPanel.sizeBtn", InsField(&SettingPanel::sizeBtn)},
            {"SettingPanel.motionBtn", InsField(&SettingPanel::motionBtn)},
            {"LanguagePanel.curLanClickRegion", LanguageField(&LanguagePanel::curLanClickRegion)},
            {"LanguagePanel.downRoot", LanguageField(&LanguagePanel::downRoot)},
            {"TaskGuidePanel.getRewardBtn", InsField(&TaskGuidePanel::getRewardBtn)},
            {"LeftInfoPanel.taskTabBtn", InsField(&LeftInfoPanel::taskTabBtn)},
            {"LeftInfoPanel.ideaTabBtn", InsField(&LeftInfoPanel::ideaTabBtn)},
            {"LeftInfoPanel.closeBtn", InsField(&LeftInfoPanel::closeBtn)},
            {"LeftInfoPanel.rightCloseBtn", InsField(&LeftInfoPanel::rightCloseBtn)},
            {"GameSdkPanel.adBtn", InsField(&GameSdkPanel::adBtn)},
            {"GameSdkPanel.stoneBtn", InsField(&GameSdkPanel::stoneBtn)},
            {"GameSdkPanel.closeBtn", InsField(&GameSdkPanel::closeBtn)},
            {"GameSdkPanel.addStoneBtn", InsField(&GameSdkPanel::addStoneBtn)},
            {"StorePanel.closeBtn", InsField(&StorePanel::closeBtn)},
            {"TimeToRestPanel.confirmBtn", InsField(&TimeToRestPanel::confirmBtn)},
            {"TimeToRestPanel.closeBtn", InsField(&TimeToRestPanel::closeBtn)},
            {"NetworkTipsPanel.okBtn", InsField(&NetworkTipsPanel::okBtn)},
            {"RewardAdScreen.leaveBtn", InsField(&RewardAdScreen::leaveBtn)},
        };
        // The index in the name is the index in the list, counted from 0: nine names, groups[0] to
        // groups[8].
        for (int i = 0; i < kTaskGroupNames; ++i)
            e.push_back({"LeftInfoPanel.groups[" + std::to_string(i) + "]",
                         InsListItem(&LeftInfoPanel::taskGroupItems, i)});
        e.push_back({"IdeaDetailPanel.adBtn", InsField(&IdeaDetailPanel::adBtn)});
        e.push_back({"IdeaDetailPanel.stoneBtn", InsField(&IdeaDetailPanel::stoneBtn)});
        e.push_back({"IdeaDetailPanel.applyBtn", InsField(&IdeaDetailPanel::applyBtn)});
        e.push_back({"IdeaDetailPanel.closeBtn", InsField(&IdeaDetailPanel::closeBtn)});
        e.push_back({"BaiKePanel.returnBtn", InsField(&BaiKePanel::returnBtn)});
        // The idea rows in the tree table's order (a filtered-out row is known, not shown).
        for (int i = 0; i < kIdeaNames; ++i)
            e.push_back({"LeftInfoPanel.ideas[" + std::to_string(i) + "]", [i]() -> ember::Node* {
                             // The name says LeftInfoPanel, but the rows come from IdeaListView's
                             // list, so it is IdeaListView that must exist.
                             IdeaListView* v = IdeaListView::Ins;
                             if (!v || i >= static_cast<int>(v->ideaItemList.size()))
                                 return nullptr;
                             return v->ideaItemList[i];
                         }});
        // The encyclopedia's category headings, and the card rows of the opened ones.
        for (int i = 0; i < kCategoryNames; ++i)
            e.push_back({"BaiKePanel.categories[" + std::to_string(i) + "]", [i]() -> ember::Node* {
                             BaiKePanel* b = BaiKePanel::Ins;
                             if (!b || i >= static_cast<int>(b->groupItemlist.size()))
                                 return nullptr;
                             // Gives the heading's addBtn, not the group item that holds it.
                             return b->groupItemlist[i]->addBtn;
                         }});
        for (int i = 0; i < kBookCardNames; ++i)
            e.push_back({"BaiKePanel.cards[" + std::to_string(i) + "]", [i]() -> ember::Node* {
                             if (!BaiKePanel::Ins)
                                 return nullptr;
                             // The rows are asked for on every lookup and kept in a local list, so
                             // the bound and the index speak of the same rows. As the list follows
                             // the opened categories, the same name can mean another card after
                             // one is opened or closed.
                             std::vector<SmallItem*> rows = BaiKePanel::Ins->CardRows();
                             return i < static_cast<int>(rows.size()) ? rows[i] : nullptr;
                         }});
        e.push_back({"AchievePanel.returnBtn", InsField(&AchievePanel::returnBtn)});
        // The number of names comes from the panel's own constant, so changing kGroupSlots changes
        // the names with it; kRewardSlots does the same for the rewards.
        for (int i = 0; i < AchievePanel::kGroupSlots; ++i)
            e.push_back({"AchievePanel.groups[" + std::to_string(i) + "]",
                         InsListItem(&AchievePanel::groups, i)});
        for (int i = 0; i < AchievePanel::kRewardSlots; ++i)
            e.push_back({"AchievePanel.rewards[" + std::to_string(i) + "]",
                         InsListItem(&AchievePanel::rewards, i)});
        // The rows shown, top to bottom; a pooled row beyond them finds nothing.
        for (int i = 0; i < kAchieveRowNames; ++i)
            e.push_back({"AchievePanel.rows[" + std::to_string(i) + "]", [i]() -> ember::Node* {
                             AchievePanel* p = AchievePanel::Ins;
                             // Bounded by shownRows and not by the size of the list, which also
                             // holds pooled rows that are not in use. This relies on shownRows
                             // never exceeding the number of rows.
                             if (!p || i >= p->shownRows)
                                 return nullptr;
                             return p->rows[i];
                         }});
        // The store's offers, in the order of the store table.
        for (int i = 0; i < StorePanel::kSlots; ++i)
            e.push_back(
                {"StorePanel.items[" + std::to_string(i) + "].buyBtn", [i]() -> ember::Node* {
                     auto* store = StorePanel::Ins;
                     if (!store || i >= static_cast<int>(store->items.size()))
                         return nullptr;
                     // Gives the offer's button, as the ".buyBtn" at the end of the name says, not
                     // the offer item.
                     return store->items[i]->buyBtn;
                 }});
        for (int i = 0; i < kBagNames; ++i)
            e.push_back(
                {"GameUIMgr.cardBagItems[" + std::to_string(i) + "]", [i]() -> ember::Node* {
                     if (!Hud() || i >= static_cast<int>(Hud()->cardBagItems.size()))
                         return nullptr;
                     return Hud()->cardBagItems[i];
                 }});
        // The opened card bags lying on the table, in the order they were dropped.
        for (int i = 0; i < kBagNames; ++i)
            e.push_back({"CardFactoryLogic.bags[" + std::to_string(i) + "]", [i]() -> ember::Node* {
                             if (!CardFactoryLogic::Ins)
                                 return nullptr;
                             // Counts only children that are card factories and active. The &&
                             // chain stops early, so k moves on for those alone: with A active, B
                             // inactive and C active, bags[0] is A and bags[1] is C. When A goes
                             // away, C becomes bags[0], so an index is good only for the moment it
                             // was looked up.
                             int k = 0;
                             for (ember::Node* n : CardFactoryLogic::Ins->Children())
                                 if (auto* f = dynamic_cast<CardFactory*>(n);
                                     f && f->ActiveInHierarchy() && k++ == i)
                                     return f;
                             return nullptr;
                         }});
        return e;
    }();
    return entries;
}

// A panel's name and the node that stands for it. The name is the table's own and need not match
// the node's name in the tree.
struct PanelEntry {
    const char* name;
    Getter shown;  // the node whose activity is the panel's being shown
};

// Each row picks the node whose activity tells whether the panel is shown, and that is not always
// its root: LanguagePanel goes by its downRoot and RefreshCardsPanel by its btnTrans. Where the
// panel's own node is the one to ask, the row returns Ins itself. PanelStates reports in the order
// of these rows.
const std::vector<PanelEntry>& Panels() {
    static const std::vector<PanelEntry> panels = {
        {"LoginPanel", [] { return static_cast<ember::Node*>(LoginPanel::Ins); }},
        {"EatFoodPanel", HudPanelField(&GameUIMgr::eatFoodPanel, &EatFoodPanel::root)},
        {"SellMoreCardPanel",
         HudPanelField(&GameUIMgr::sellMoreCardPanel, &SellMoreCardPanel::root)},
        {"NewYearPanel", HudPanelField(&GameUIMgr::newYearPanel, &NewYearPanel::root)},
        {"GameOverPanel", HudPanelField(&GameUIMgr::gameOverPanel, &GameOverPanel::root)},
        {"RedTimeTipsPanel", HudPanelField(&GameUIMgr::redTimeTips, &RedTimeTipsPanel::root)},
        {"RefreshCardsPanel",
         HudPanelField(&GameUIMgr::refreshCardsPanel, &RefreshCardsPanel::btnTrans)},
        {"SettingPanel", [] { return static_cast<ember::Node*>(SettingPanel::Ins); }},
        {"LanguagePanel", LanguageField(&LanguagePanel::downRoot)},
        {"LeftInfoPanel", InsField(&LeftInfoPanel::root)},
        {"TaskGuidePanel", InsField(&TaskGuidePanel::root)},
        {"IdeaDetailPanel", InsField(&IdeaDetailPanel::root)},
        // The map counts as shown while it shows a tree.
        {"CardTreeMap",
         []() -> ember::Node* {
             CardTreeMap* m = CardTreeMap::Ins;
             // Without a rootNode this gives null, so the map counts as hidden even if its node is
             // active.
             return m && m->rootNode ? m : nullptr;
         }},
        {"BaiKePanel", [] { return static_cast<ember::Node*>(BaiKePanel::Ins); }},
        {"CardInfoPanel", InsField(&CardInfoPanel::root)},
        {"TutorialPanel",
         []() -> ember::Node* {
             // Two steps, each of which may be missing: the tutorial manager and the panel it
             // holds.
             return TutorialMgr::Ins && TutorialMgr::Ins->uiPanel ? TutorialMgr::Ins->uiPanel->root
                                                                  : nullptr;
         }},
        {"TutorialTitle", InsField(&TutorialMgr::tutorialTitle)},
        {"AchievePanel", [] { return static_cast<ember::Node*>(AchievePanel::Ins); }},
        {"GameSdkPanel", InsField(&GameSdkPanel::root)},
        {"StorePanel", InsField(&StorePanel::root)},
        {"TimeToRestPanel", InsField(&TimeToRestPanel::root)},
        {"NetworkTipsPanel", InsField(&NetworkTipsPanel::root)},
        {"RewardAdScreen", InsField(&RewardAdScreen::root)},
    };
    return panels;
}

// No node, a destroyed node and an inactive one all count as not shown. The null and destroyed
// tests stand first so that only an existing node is asked for its activity.
bool Shown(const PanelEntry& p) {
    ember::Node* n = p.shown();
    return n && !n->IsDestroyed() && n->ActiveInHierarchy();
}

}  // namespace

// Null alone has two meanings, and known tells them apart: false for a name that is not in the
// table, true for an element that is not there now. Callers that do not care may pass null for
// known. The node is returned whether or not it is active, so a caller that needs a visible
// element must check that itself.
ember::Node* FindUiElement(const std::string& name, bool* known) {
    for (const Entry& e : Entries())
        if (e.name == name) {
            if (known)
                *known = true;
            return e.get();
        }
    if (known)
        *known = false;
    return nullptr;
}

// Copies the names in table order. No getter runs, so the list is the same whichever panels exist.
std::vector<std::string> UiElementNames() {
    std::vector<std::string> names;
    for (const Entry& e : Entries())
        names.push_back(e.name);
    return names;
}

// Has one pair for every row of Panels on every call, with false for panels that do not exist, so
// two results can be compared position by position.
std::vector<std::pair<std::string, bool>> PanelStates() {
    std::vector<std::pair<std::string, bool>> out;
    for (const PanelEntry& p : Panels())
        out.emplace_back(p.name, Shown(p));
    return out;
}

// An unknown name gives false just like a hidden panel, so a misspelled name goes unnoticed here.
bool PanelShown(const std::string& name) {
    for (const PanelEntry& p : Panels())
        if (p.name == name)
            return Shown(p);
    return false;
}

// Puts up to three ancestors in front of the node's name and leaves out the topmost one, which has
// no parent. For E at Root/A/B/C/D/E the result is "B/C/D/E"; for B at Root/A/B it is "A/B".
// Siblings with equal names get equal paths, so a path need not identify one node.
std::string NodePath(const ember::Node& node) {
    std::string path = node.Name();
    int depth = 0;
    for (const ember::Node* n = node.Parent(); n && n->Parent() && depth < 3;
         n = n->Parent(), ++depth)
        path = n->Name() + "/" + path;
    return path;
}

// Tries the most specific name first: a card by its id and number, then a name from the table, and
// last the path in the tree. A card on the list therefore gets its card name even when a table
// row, such as CardLifeLogic.goldBoxCard, leads to it too.
std::string ScriptNameOf(const ember::Node& node) {
    // Counted as a card point counts them ("card:1000:1" is the second settler).
    if (auto* card = dynamic_cast<const Card*>(&node); card && CardLifeLogic::Ins) {
        // The number of cards with the same id met so far, destroyed ones left out. With the ids
        // 1000, 2000, 1000 on the list, the third card becomes "card:1000:1". The number shifts
        // when an earlier card of that id leaves the list.
        int n = 0;
        for (const Card* c : CardLifeLogic::Ins->cardsList) {
            // A card that is not on the list never matches here and goes on to the table names and
            // the path.
            if (c == card)
                return "card:" + std::to_string(card->Id()) + ":" + std::to_string(n);
            if (c && !c->IsDestroyed() && c->Id() == card->Id())
                ++n;
        }
    }
    // Goes through FindUiElement, so the name returned is one that leads back to this very node at
    // the moment. If several names reach the node, the earliest row wins.
    for (const std::string& name : UiElementNames())
        if (FindUiElement(name) == &node)
            return name;
    return NodePath(node);
}

}  // namespace emberdeck
