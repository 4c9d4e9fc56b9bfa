// The language: first use from the device's locale, the stored choice, --lang,
// reloading every table when the player picks one, labels that follow, and
// words with a backslash-n.
#include <gtest/gtest.h>

#include "../config/CfgFixture.h"
#include "../config/LocaleEnv.h"
#include "UiFixture.h"
#include "app/Options.h"
#include "engine/log/Log.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/CardBagCfg.h"
#include "game/config/CardCfg.h"
#include "game/config/CfgMgr.h"
#include "game/config/CommonFunc.h"
#include "game/config/UIWordCfg.h"
#include "game/core/CardData.h"
#include "game/core/EventClass.h"
#include "game/kit/Button.h"
#include "game/kit/UIWordItem.h"
#include "game/kit/WordTips.h"
#include "game/rules/economy/CardBagItem.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/view/economy/EatFoodPanel.h"
#include "game/view/economy/GameUIMgr.h"
#include "game/view/start/GameMgr.h"
#include "game/view/start/LanguagePanel.h"
#include "game/view/start/LoginPanel.h"
#include "game/view/start/SettingPanel.h"

namespace emberdeck::test {
namespace {

// Follows the language from its choice to the screen, in widening circles: the locale and the
// option parser alone, then words from a small table the test writes, then the whole game. Picking
// a language stores its number, makes CfgMgr load that language's tables and raises an event after
// which the labels read their words again. The environment, the log, the loaded tables and the
// event handlers are shared by the whole process, so each test sets up or clears what it relies
// on.
TEST(LanguageFirstUse, DeviceLocaleGivesTheStartingLanguage) {
    struct Case {
        const char *lcAll, *lcMessages, *lang;
        LocalLanguage expected;
    };
    // The variables rank LC_ALL, LC_MESSAGES, LANG, and the first that is set and not empty
    // decides. Only the language part counts, so zh_TW and zh_CN both give Chinese, and a locale
    // without a match, such as de_DE or C, gives English.
    const Case cases[] = {
        {nullptr, nullptr, "zh_TW.UTF-8", LocalLanguage::Chinese},  // Traditional Chinese
        {nullptr, nullptr, "zh_CN.UTF-8", LocalLanguage::Chinese},
        {nullptr, nullptr, "de_DE.UTF-8", LocalLanguage::English},
        {nullptr, nullptr, "fr_CA", LocalLanguage::French},
        {nullptr, nullptr, "ar_EG.UTF-8", LocalLanguage::Arabic},
        {nullptr, nullptr, "es_MX", LocalLanguage::Spanish},
        {nullptr, nullptr, "ja_JP.UTF-8", LocalLanguage::Japanese},
        {nullptr, nullptr, "C", LocalLanguage::English},
        {nullptr, nullptr, nullptr, LocalLanguage::English},
        {"ja_JP.UTF-8", "fr_FR", "es_ES", LocalLanguage::Japanese},  // LC_ALL first
        {"", "fr_FR", "es_ES", LocalLanguage::French},               // an empty one is not set
        {nullptr, "ar_SA", "zh_CN", LocalLanguage::Arabic},
    };
    for (const Case& c : cases) {
        LocaleEnv env(c.lcAll, c.lcMessages, c.lang);
        // A new store for each case, because the call below keeps its choice there and the next
        // case would get it back.
        ember::MemoryStore store;
        EXPECT_EQ(CommonFunc::GetUseLanguage(store), c.expected) << (c.lang ? c.lang : "(none)");
        // The default of -1 is no language, so equality proves that the choice was written, as the
        // enum's number.
        EXPECT_EQ(store.GetInt(CommonFunc::UseLanguage, -1), static_cast<int>(c.expected));
    }
}

// The stored choice wins over the locale: the first call writes Chinese, and the second returns it
// although the device now says Japanese.
TEST(LanguageFirstUse, TheFirstChoiceIsKeptWhenTheDeviceChanges) {
    ember::MemoryStore store;
    {
        LocaleEnv env(nullptr, nullptr, "zh_TW.UTF-8");
        EXPECT_EQ(CommonFunc::GetUseLanguage(store), LocalLanguage::Chinese);
    }
    // The first LocaleEnv ended with its block, so the two settings never overlap.
    LocaleEnv env(nullptr, nullptr, "ja_JP.UTF-8");
    EXPECT_EQ(CommonFunc::GetUseLanguage(store), LocalLanguage::Chinese);
}

// Lower case and the short code zh are accepted, and the option keeps the name as typed; turning
// it into a language happens later. A refused name is quoted in the error so the player sees what
// was wrong.
TEST(LanguageOption, LangNamesALanguageOrIsRefused) {
    for (const char* name : {"Japanese", "arabic", "zh"}) {
        Options o;
        std::string error;
        const char* argv[] = {"emberdeck", "--lang", name};
        EXPECT_EQ(ParseOptions(3, argv, o, error), ParseResult::Ok) << error;
        EXPECT_EQ(o.language, name);
    }
    Options o;
    std::string error;
    const char* argv[] = {"emberdeck", "--lang", "Klingon"};
    EXPECT_EQ(ParseOptions(3, argv, o, error), ParseResult::Error);
    EXPECT_NE(error.find("Klingon"), std::string::npos);
}

// Words with a backslash-n, and a label whose word is missing.
class WordTest : public ::testing::Test {
protected:
    // The table has to be written before CfgMgr is built, since building it loads the language.
    // The doubled backslash in the literal puts two characters in the word, a backslash and an n,
    // not a line break. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        cfg.WriteLanguage("English", CfgTables::UIWord,
                          Array({Row({{"ID", "7"}, {"Word", "Line one\\nLine two"}})}));
        mgr = std::make_unique<CfgMgr>(cfg.resources, LocalLanguage::English);
        ASSERT_NE(mgr->Get<UIWordCfg>(CfgType::UIWord, 7), nullptr);
    }
    // The handlers live in static events, so they are cleared to keep them from reaching into the
    // next test.
    void TearDown() override {
        mgr.reset();
        EventClass::ClearAll();
    }
    // Declared before the manager that is built on its resources, so it is also destroyed after
    // it.
    CfgFixture cfg;
    std::unique_ptr<CfgMgr> mgr;
};

// UIWord and the tips panel turn the two characters into a line break, while a UIWordItem shows
// the word exactly as stored. Moving text from one to the other therefore changes how it looks.
TEST_F(WordTest, BackslashNIsTwoLinesThroughUIWordButStoredTextInALabel) {
    EXPECT_EQ(CommonFunc::UIWord(7), "Line one\nLine two");
    UIWordItem item(7);
    EXPECT_EQ(item.text, "Line one\\nLine two");
    WordTips tips;
    tips.Show(7);
    EXPECT_EQ(tips.contentText->text, "Line one\nLine two");
    EXPECT_TRUE(tips.animRoot->ActiveSelf());
}

// Three look-ups of the same missing id give empty text each time but one log line in all. The log
// is cleared first because it is shared.
TEST_F(WordTest, AMissingWordIsLoggedOnceAndShowsNothing) {
    ember::Log::Clear();
    UIWordItem a(4242), b(4242);
    EXPECT_EQ(a.text, "");
    EXPECT_EQ(b.text, "");
    EXPECT_EQ(CommonFunc::UIWord(4242), "");
    int lines = 0;
    // Only lines naming this id are counted, so other errors do not upset the result.
    for (const std::string& e : ember::Log::Errors())
        lines += e.find("4242") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

class LanguageGame : public UiGame {};

TEST_F(LanguageGame, PickingALanguageReloadsEveryTableOnceAndRefreshesEveryLabel) {
    Start("English");
    auto* panel = SettingPanel::Ins->languagePanel;
    // The cast gives null both when there is no such child and when it is some other kind of node;
    // the ASSERT covers the two.
    UIWordItem* title = dynamic_cast<UIWordItem*>(SettingPanel::Ins->root->FindChild("Title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, "Settings");
    int loads = 0;
    // The counter is read straight after the pick with no frame between, so the reload and its
    // event have to finish inside SelectLanguage.
    EventClass::OnFinishLoadCfgs.Add([&] { ++loads; });
    auto oldCard = CfgMgr::Instance->Get<CardCfg>(CfgType::Card, 1000);

    panel->SelectLanguage(static_cast<int>(LocalLanguage::Japanese));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(CfgMgr::Instance->LoadedLanguage(), LocalLanguage::Japanese);
    EXPECT_EQ(engine->Store().GetInt(CommonFunc::UseLanguage, -1), 5);
    EXPECT_EQ(title->text, CfgMgr::Instance->Get<UIWordCfg>(CfgType::UIWord, 21)->Word);
    EXPECT_NE(title->text, "Settings");
    // The number stored for a language is also its index in the panel's list: 5 is Japanese in
    // both.
    EXPECT_EQ(panel->currentLanText->text, panel->languageStrs[5]);
    EXPECT_FALSE(panel->downRoot->ActiveSelf());
    if (oldCard) {
        EXPECT_EQ(oldCard->id, 1000) << "a record held before the reload stays valid";
    }

    // The language already chosen still reloads.
    panel->SelectLanguage(static_cast<int>(LocalLanguage::Japanese));
    EXPECT_EQ(loads, 2);
}

// The first tap opens the list, without which its entries cannot be hit. Entry 2 is French,
// matching the enum's number.
TEST_F(LanguageGame, ClickingTheListPicksTheEntrysLanguage) {
    Start("English");
    SettingPanel::Ins->Show();
    auto* panel = SettingPanel::Ins->languagePanel;
    Tap(ReferenceOf(panel->curLanClickRegion));
    ASSERT_TRUE(panel->downRoot->ActiveInHierarchy());
    Tap(ReferenceOf(panel->languageTexts[2]));
    EXPECT_EQ(CfgMgr::Instance->LoadedLanguage(), LocalLanguage::French);
    EXPECT_FALSE(panel->downRoot->ActiveSelf());
    EXPECT_TRUE(SettingPanel::Ins->IsShowing()) << "a tap in the list is a tap inside the panel";
}

TEST_F(LanguageGame, LangOverridesTheStoredLanguageForTheRunOnly) {
    auto store = std::make_unique<ember::MemoryStore>();
    store->SetInt(CommonFunc::UseLanguage, 2);
    // Start takes the store over, so afterwards it is reached through the engine. The 2 in it must
    // survive a run in Arabic.
    Start("Arabic", "", std::move(store));
    EXPECT_EQ(CfgMgr::Instance->LoadedLanguage(), LocalLanguage::Arabic);
    EXPECT_EQ(engine->Store().GetInt(CommonFunc::UseLanguage, -1), 2);
}

TEST_F(LanguageGame, AStoredLanguageWithoutTablesFallsBackToEnglishForTheRun) {
    // Cleared so that a 9 in some earlier message cannot satisfy the search below.
    ember::Log::Clear();
    auto store = std::make_unique<ember::MemoryStore>();
    store->SetInt(CommonFunc::UseLanguage, 9);
    Start("", "", std::move(store));
    EXPECT_EQ(CfgMgr::Instance->LoadedLanguage(), LocalLanguage::English);
    EXPECT_EQ(engine->Store().GetInt(CommonFunc::UseLanguage, -1), 9) << "the stored value is kept";
    EXPECT_TRUE(ember::Log::Contains("9"));
    // A word that is not empty shows that the English tables were really loaded, not just named as
    // the language.
    EXPECT_FALSE(CommonFunc::UIWord(21).empty());
}

// A language picked mid-game: the cards already on the table, the HUD's year, the
// bag buttons, the open meal panel and both language boxes speak the new language.
TEST_F(LanguageGame, ChangingTheLanguageMidGameRelabelsTheTableAndTheHud) {
    // The card, the year and the meal panel all take their text in English before the switch, so
    // each has something old to replace.
    Start("English");
    GameMgr::Ins->StartNewGame();
    Frames(2);
    CardData d;
    d.id = 1000;
    d.pos = {0, -1, 0};
    Card* settler = CardLifeLogic::Ins->CreateTutorialCard({d});
    ASSERT_NE(settler, nullptr);
    settler->ShowCardUI();
    EXPECT_EQ(settler->nameText->text, "Settler");
    EXPECT_EQ(GameUIMgr::Ins->yearText->text, "Year 1");
    GameUIMgr::Ins->eatFoodPanel->Show(1);

    SettingPanel::Ins->languagePanel->SelectLanguage(static_cast<int>(LocalLanguage::French));
    // Reads the tables in force at the moment of the call, so after the switch it gives the French
    // word.
    auto word = [](int id) { return CfgMgr::Instance->Get<UIWordCfg>(CfgType::UIWord, id)->Word; };
    EXPECT_EQ(settler->nameText->text, CfgMgr::Instance->Get<CardCfg>(CfgType::Card, 1000)->Name);
    // Without this the check above would also pass if the French table held the English name.
    EXPECT_NE(settler->nameText->text, "Settler");
    EXPECT_EQ(GameUIMgr::Ins->yearText->text, "Année 1");
    EXPECT_EQ(GameUIMgr::Ins->eatFoodPanel->yearsText->text, "Fin de l'année 1");
    EXPECT_EQ(GameUIMgr::Ins->eatFoodPanel->eatTimeText->text, word(112));
    CardBagItem* first = GameUIMgr::Ins->cardBagItems[0];
    ASSERT_NE(first->cardBagCfg, nullptr);
    EXPECT_EQ(first->nameText->text,
              CfgMgr::Instance->Get<CardBagCfg>(CfgType::CardBag, first->cardBagId)->Name);
    // Both language boxes show the language in use, whichever was clicked.
    EXPECT_EQ(LoginPanel::Ins->languagePanel->currentLanText->text, "Français");
    EXPECT_EQ(SettingPanel::Ins->languagePanel->currentLanText->text, "Français");
    // The other direction: the first pick was made in the settings' box, this one in the start
    // screen's, and each must update the other.
    LoginPanel::Ins->languagePanel->SelectLanguage(static_cast<int>(LocalLanguage::Japanese));
    EXPECT_EQ(SettingPanel::Ins->languagePanel->currentLanText->text, "日本語");
    EXPECT_EQ(GameUIMgr::Ins->yearText->text, "1年目");
}

// Arabic reads from the right: the start screen's corners, the HUD plate's groups,
// the settings' rows and the language list mirror, and mirror back for another
// language; the table does not.
TEST_F(LanguageGame, ArabicLaysThePanelsOutFromTheRight) {
    // Start in Arabic, go to English and come back: the layout must be mirrored at launch, undone
    // by a switch and mirrored again by another. A mirror that only works once, or flips whatever
    // it finds, would fail in one of the passes.
    Start("Arabic");
    GameMgr::Ins->StartNewGame();
    Frames(2);
    auto x = [](const ember::Node* n) { return n->LocalPosition().x; };
    auto* plate = GameUIMgr::Ins->foodAmountText->Parent();
    // Taken once in Arabic and compared in every pass, as the table's sell button must not move
    // with the language.
    const float sellX = GameUIMgr::Ins->sellBtn->Position().x;
    for (const auto& [lan, rtl] :
         {std::pair{LocalLanguage::Arabic, true}, std::pair{LocalLanguage::English, false},
          std::pair{LocalLanguage::Arabic, true}}) {
        SCOPED_TRACE(static_cast<int>(lan));
        // The first pass picks nothing, since Arabic is already loaded, and so checks the layout
        // the launch itself made.
        if (CfgMgr::Instance->LoadedLanguage() != lan)
            SettingPanel::Ins->languagePanel->SelectLanguage(static_cast<int>(lan));
        // Comparing the test with rtl checks both directions at once: right of the centre in
        // Arabic, and not right of it in English.
        EXPECT_EQ(x(LoginPanel::Ins->stoneGroup) > 0, rtl);
        EXPECT_EQ(x(LoginPanel::Ins->languageCorner) < 0, rtl);
        EXPECT_EQ(x(GameUIMgr::Ins->foodAmountText) > x(GameUIMgr::Ins->cardsAmountText), rtl);
        EXPECT_EQ(x(GameUIMgr::Ins->settingBtnTrans) < x(GameUIMgr::Ins->yearText), rtl);
        EXPECT_EQ(GameUIMgr::Ins->timerProgress->fillFromRight, rtl);
        EXPECT_GT(x(plate), 0) << "the plate stays by the top row";
        auto* root = SettingPanel::Ins->root;
        EXPECT_EQ(x(root->FindChild("MusicLabel")) > x(SettingPanel::Ins->musicBtn), rtl);
        auto* list = SettingPanel::Ins->languagePanel;
        EXPECT_EQ(list->languageTexts[0]->Parent()->LocalPosition().x >
                      list->languageTexts[3]->Parent()->LocalPosition().x,
                  rtl)
            << "the first column reads first";
        EXPECT_FLOAT_EQ(GameUIMgr::Ins->sellBtn->Position().x, sellX) << "the table stays";
    }
}

// 12 is no named language, yet its tables are read from the folder called 12 and it stays the
// loaded language. The fallback to English is for a number that has no tables.
TEST(LanguageFolder, AStoredValueOutsideTheSixReadsTheFolderOfItsDigits) {
    CfgFixture cfg({"12"});
    cfg.WriteLanguage("12", CfgTables::UIWord, Array({Row({{"ID", "21"}, {"Word", "Twelve"}})}));
    CfgMgr mgr(cfg.resources, static_cast<LocalLanguage>(12));
    EXPECT_EQ(static_cast<int>(mgr.LoadedLanguage()), 12);
    EXPECT_EQ(CommonFunc::UIWord(21), "Twelve");
    // There is no fixture here to do it, so the test clears the shared event handlers itself.
    EventClass::ClearAll();
}

}  // namespace
}  // namespace emberdeck::test
