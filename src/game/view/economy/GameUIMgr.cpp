// The in-game HUD (see GameUIMgr.h).
#include "game/view/economy/GameUIMgr.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/CardBagCfg.h"
#include "game/config/CardCfg.h"
#include "game/config/CardTreeCfg.h"
#include "game/config/CfgMgr.h"
#include "game/config/CommonFunc.h"
#include "game/core/EventClass.h"
#include "game/core/GameConst.h"
#include "game/kit/Button.h"
#include "game/kit/EffectMgr.h"
#include "game/kit/PanelKit.h"
#include "game/kit/TableLight.h"
#include "game/kit/UIFixMgr.h"
#include "game/kit/UIWordItem.h"
#include "game/rules/economy/CardBagItem.h"
#include "game/rules/economy/CardFactory.h"
#include "game/rules/economy/CardFactoryLogic.h"
#include "game/rules/economy/EconomyWords.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/rules/platform/ADSdkManager.h"
#include "game/rules/table/GameDataMgr.h"
#include "game/rules/tutorial/TutorialWatch.h"
#include "game/save/LocalDataMgr.h"
#include "game/view/economy/EatFoodPanel.h"
#include "game/view/economy/GameOverPanel.h"
#include "game/view/economy/NewYearPanel.h"
#include "game/view/economy/RedTimeTipsPanel.h"
#include "game/view/economy/RefreshCardsPanel.h"
#include "game/view/economy/SellMoreCardPanel.h"
#include "game/view/economy/SettingsScreen.h"
#include "game/view/platform/GameSdkPanel.h"
#include "game/view/platform/RewardAdScreen.h"
#include "game/view/platform/TimeToRestPanel.h"
#include "game/view/progress/CardTreeText.h"
#include "game/view/progress/IdeaDetailPanel.h"
#include "game/view/progress/LeftInfoPanel.h"
#include "game/view/progress/TaskGuidePanel.h"

namespace emberdeck {

namespace {
using ember::Color;
using ember::Vec2;
using PanelKit::kScreen;

// ---- the HUD, in reference pixels from the bottom left ----
// The counters and buttons sit on a small plate in the top right corner, right of
// the card bag row, so nothing lies over the table's lower edge where the cards'
// badges are. Two rows: food, gold and cards; then the year with its bar, the
// speed, pause and settings buttons.
constexpr Vec2 kBarPos{1707, 987};
constexpr Vec2 kBarSize{414, 174};
// A light plate: the counters are written in black (orange when short).
constexpr Color kBarColor{0.93f, 0.88f, 0.76f, 0.96f};
constexpr float kBarCorner = 18;
constexpr Color kBarText = PanelKit::kInk;
constexpr float kCounterFont = 32;
constexpr float kIconFont = 34;
constexpr Vec2 kIconSize{44, 52};
constexpr Vec2 kCounterSize{100, 52};
constexpr Vec2 kGoldSize{64, 52};  // gold has no limit after it, so a shorter field
constexpr Vec2 kSmallButton{72, 60};
constexpr Vec2 kFoodIconPos{1534, 1040};
constexpr Vec2 kFoodTextPos{1606, 1040};
constexpr Vec2 kGoldIconPos{1680, 1040};
constexpr Vec2 kGoldTextPos{1734, 1040};
constexpr Vec2 kCardsIconPos{1790, 1040};
constexpr Vec2 kCardsTextPos{1860, 1040};
constexpr Vec2 kYearTextPos{1590, 960};
constexpr Vec2 kYearTextSize{150, 36};
constexpr float kYearFont = 28;
constexpr Vec2 kTimerPos{1590, 928};
constexpr Vec2 kTimerSize{150, 14};
constexpr Vec2 kSpeedPos{1710, 944};
constexpr Vec2 kPausePos{1790, 944};
constexpr Vec2 kSettingPos{1870, 944};
constexpr float kButtonFont = 30;
// The left arrow in the top left corner, left of the sell button.
constexpr Vec2 kLeftArrowPos{72, 1036};
constexpr Vec2 kLeftArrowSize{84, 72};
constexpr float kLeftArrowFont = 34;
// The tip line of the applied idea hangs under the plate, on its own light strip,
// right-aligned with it; shown only while an idea is applied. It keeps above the
// HUD's lowest edge (GameConst::hudBottomY), where no resting card reaches.
constexpr Vec2 kIdeaTipsPos{1592, 880};
constexpr Vec2 kIdeaTipsSize{644, 38};
constexpr Vec2 kIdeaTipsTextSize{624, 38};
constexpr float kIdeaTipsFont = 28;
constexpr Color kTimerBack{0.08f, 0.06f, 0.04f, 1};
constexpr Color kTimerFill{0.95f, 0.74f, 0.28f, 1};
constexpr Color kLightColor{1.0f, 0.86f, 0.35f, 0.55f};
constexpr float kOutlineWidth = 2;

// ---- the pause overlay ----
constexpr Color kPauseShade{0.05f, 0.05f, 0.10f, 0.45f};
constexpr float kPauseFont = 150;
constexpr int kPausedWord = 110;
constexpr float kPausedWordY = -150;
constexpr Vec2 kPausedWordSize{900, 90};
constexpr float kPausedWordFont = 60;

// ---- the top row over the table, in world units ----
// The row hangs from the top of the screen; its lower edge (1.706) leaves a band
// above GameConst::hudBottomY for the guided task strip and the idea tip line.
constexpr float kRowY = 2.11f;
constexpr float kSellX = -3.35f;
constexpr float kFirstBagX = -2.2f;
constexpr float kBagStepX = 1.05f;
// The counters plate covers the row from here to the right (on 16:9 and on taller
// screens alike): a row of more bags than fit before it is drawn smaller.
constexpr float kRowRightX = 2.42f;
constexpr Vec2 kSellSize{200, 172};  // row units (the cards' scale)
constexpr Color kSellFace{0.86f, 0.62f, 0.16f, 1};
constexpr float kSellFont = 80;
constexpr Color kMaskColor{0.95f, 0.2f, 0.1f, 1};
constexpr float kMaskWidth = 10;
constexpr Vec2 kMaskSize{240, 212};

// The counter colours: orange when short (or over the limit), black otherwise.
void PaintCounter(ember::Text* t, bool warn) {
    if (!t)
        return;
    const Color c = warn ? GameUIMgr::kWarnColor : Color::Black();
    t->color = c;
    t->outlineColor = {c.r, c.g, c.b, GameUIMgr::kOutlineAlpha};
    t->outlineWidth = kOutlineWidth;
}
}  // namespace

GameUIMgr* GameUIMgr::Ins = nullptr;

GameUIMgr::GameUIMgr(YearMeal& meal, int bagButtons)
    : ember::Canvas("GameUIMgr", ember::CanvasMode::Screen), meal_(meal), bagButtons_(bagButtons) {
    Ins = this;
    sortOrder = 10;
    // The HUD lays out from the bottom left corner of the reference screen.
    SetPivot({0, 0});
    SetSize(kScreen);
    SetLocalPosition({0, 0, 0});
    foodSprites = {"🍞", "🥀"};
    settingBtnSprites = {"✖", "⚙"};
    IdeaDetailPanel::pinnedChanged = [this](const CardTreeCfg* pinned) {
        ShowCardTreeIdeaTips(pinned);
    };
}

GameUIMgr::~GameUIMgr() {
    OnDestroy();
    if (Ins == this) {
        Ins = nullptr;
        IdeaDetailPanel::pinnedChanged = nullptr;
        IdeaDetailPanel::rowMarker = nullptr;
    }
}

void GameUIMgr::OnDestroy() {
    for (auto& [event, id] : subs_)
        event->Remove(id);
    subs_.clear();
    if (keyListener_ && ember::Engine::Ins)
        ember::Engine::Ins->input.RemoveKeyListener(keyListener_);
    keyListener_ = 0;
}

void GameUIMgr::Init(ember::Node* tableRoot) {
    if (inited_)
        return;
    inited_ = true;
    BuildHud();
    BuildTopRow(tableRoot ? tableRoot : ember::Engine::Ins->world.Root());
    auto subscribe = [this](GameEvent<>& event, void (GameUIMgr::*fn)()) {
        subs_.emplace_back(&event, event.Add([this, fn] { (this->*fn)(); }));
    };
    subscribe(EventClass::OnFoodAmountUpdate, &GameUIMgr::OnFoodAmountUpdate);
    subscribe(EventClass::OnGoldAmountUpdate, &GameUIMgr::OnGoldAmountUpdate);
    subscribe(EventClass::OnCardsAmountUpdate, &GameUIMgr::OnCardsAmountUpdate);
    subscribe(EventClass::OnCardLimitAmountUpdate, &GameUIMgr::OnCardsAmountUpdate);
    subscribe(EventClass::OnFinishLoadCfgs, &GameUIMgr::OnLanguageChanged);
    subscribe(EventClass::OnTableReady, &GameUIMgr::InitShow);
    keyListener_ = ember::Engine::Ins->input.AddKeyListener([this](int key) { OnKeyDown(key); });
}

void GameUIMgr::BuildHud() {
    // The pause overlay lies under the HUD, so its buttons stay in reach;
    // a click on the overlay resumes as the pause button does.
    auto* pause = PanelKit::Btn(
        this, "pausePanel", {kScreen.x / 2, kScreen.y / 2}, kScreen, kPauseShade, "II", kPauseFont,
        [this] { OnClickPauseBtn(); }, Color::White());
    pause->outlineWidth = 0;
    pause->cornerRadius = 0;
    // The sign alone does not say what happened: the word goes under it.
    auto* pausedWord = pause->AddChild<UIWordItem>(kPausedWord, "PausedWord");
    pausedWord->SetLocalPosition({0, kPausedWordY, 0});
    pausedWord->SetSize(kPausedWordSize);
    pausedWord->fontSize = kPausedWordFont;
    pausedWord->color = Color::White();
    pausedWord->wrap = false;
    pausePanel = pause;
    pausePanel->SetActive(false);
    if (auto* fix = UIFixMgr::Ins)
        fix->AddBigBg(pause);

    auto* bar = PanelKit::Img(this, "bar", kBarPos, kBarSize, kBarColor, kBarCorner);
    bar->outlineColor = PanelKit::kPlateEdge;
    bar->outlineWidth = kOutlineWidth;
    bar->raycastTarget = true;  // a press on the plate does not reach the table
    auto at = [](Vec2 p) { return Vec2{p.x - kBarPos.x, p.y - kBarPos.y}; };

    leftArrowTrans = PanelKit::Btn(
        this, "leftArrowTrans", kLeftArrowPos, kLeftArrowSize, PanelKit::kButton, "📜",
        kLeftArrowFont, [this] { OnClickLeftArrowBtn(); }, Color::White());

    // A strip that only shows the tip: it takes no press, so the cards under it
    // stay in reach.
    ideaTipsRoot =
        PanelKit::Img(this, "ideaTipsRoot", kIdeaTipsPos, kIdeaTipsSize, kBarColor, kBarCorner);
    // Two fields carry the tip line: a dark copy under the light one as its shadow.
    // A line too long for the strip shrinks rather than wraps.
    ideaTipsText = PanelKit::Label(ideaTipsRoot, "ideaTipsText", {2, -2}, kIdeaTipsTextSize,
                                   kIdeaTipsFont, Color{0, 0, 0, 0.25f});
    ideaTipsRealText = PanelKit::Label(ideaTipsRoot, "ideaTipsRealText", {0, 0}, kIdeaTipsTextSize,
                                       kIdeaTipsFont, kBarText);
    ideaTipsText->align = ideaTipsRealText->align = ember::TextAlign::Right;
    ideaTipsText->wrap = ideaTipsRealText->wrap = false;
    ideaTipsRoot->SetActive(false);
    // On a window wider than 16:9 the plate and the arrow keep to the window's corners.
    if (auto* fix = UIFixMgr::Ins) {
        fix->AddLeftAnchored(leftArrowTrans);
        fix->AddRightAnchored(bar);
        fix->AddRightAnchored(ideaTipsRoot);
    }
    ideaItemSelectTrans =
        PanelKit::Img(this, "ideaItemSelectTrans", {0, 0}, {300, 90}, Color::Clear(), 12);
    static_cast<ember::Image*>(ideaItemSelectTrans)->outlineColor = kTimerFill;
    static_cast<ember::Image*>(ideaItemSelectTrans)->outlineWidth = 5;
    ideaItemSelectTrans->SetActive(false);
    IdeaDetailPanel::rowMarker = ideaItemSelectTrans;

    foodImage = PanelKit::Label(bar, "foodImage", at(kFoodIconPos), kIconSize, kIconFont,
                                Color::White(), foodSprites[0]);
    // The icons and the year keep to one line in their fields at any text size, and
    // shrink there rather than run over the plate.
    foodImage->wrap = false;
    foodAmountText = PanelKit::Label(bar, "foodAmountText", at(kFoodTextPos), kCounterSize,
                                     kCounterFont, kBarText, "0/0");
    PanelKit::Label(bar, "goldImage", at(kGoldIconPos), kIconSize, kIconFont, Color::White(),
                    "🪙")
        ->wrap = false;
    goldAmountText = PanelKit::Label(bar, "goldAmountText", at(kGoldTextPos), kGoldSize,
                                     kCounterFont, kBarText, "0");
    PanelKit::Label(bar, "cardsImage", at(kCardsIconPos), kIconSize, kIconFont, Color::White(), "🃏")
        ->wrap = false;
    cardsAmountText = PanelKit::Label(bar, "cardsAmountText", at(kCardsTextPos), kCounterSize,
                                      kCounterFont, kBarText, "0/0");
    for (ember::Text* t : {foodAmountText, goldAmountText, cardsAmountText}) {
        t->bold = true;
        t->wrap = false;  // a long count shrinks in its field rather than breaking
        PaintCounter(t, false);
    }

    yearText =
        PanelKit::Label(bar, "yearText", at(kYearTextPos), kYearTextSize, kYearFont, kBarText, "");
    yearText->bold = true;
    yearText->wrap = false;  // a late year broke onto the year's bar below it
    PanelKit::Img(bar, "timerBack", at(kTimerPos), kTimerSize, kTimerBack, kTimerSize.y / 2);
    timerProgress = PanelKit::Img(bar, "timerProgress", at(kTimerPos), kTimerSize, kTimerFill,
                                  kTimerSize.y / 2);
    timerProgress->fillMethod = ember::FillMethod::Horizontal;
    timerProgress->fillAmount = 0;

    oneSpeedBtn = PanelKit::Btn(bar, "oneSpeedBtn", at(kSpeedPos), kSmallButton, PanelKit::kButton,
                                "▶", kButtonFont, [this] { OnClickOneSpeedBtn(); });
    twoSpeedBtn = PanelKit::Btn(bar, "twoSpeedBtn", at(kSpeedPos), kSmallButton, PanelKit::kGreen,
                                "▶▶", kButtonFont, [this] { OnClickTwoSpeedBtn(); });
    twoSpeedBtn->SetActive(false);
    pauseBtn = PanelKit::Btn(bar, "pauseBtn", at(kPausePos), kSmallButton, PanelKit::kButton, "II",
                             kButtonFont, [this] { OnClickPauseBtn(); });
    if (auto* label = dynamic_cast<ember::Text*>(pauseBtn->FindChild("Label")))
        label->bold = true;
    settingBtnTrans =
        PanelKit::Btn(bar, "settingBtnTrans", at(kSettingPos), kSmallButton, PanelKit::kButton, "",
                      kButtonFont, [this] { OnClickSettingBtn(); });
    auto* light = PanelKit::Img(settingBtnTrans, "Light", {0, 0},
                                {kSmallButton.x + 16, kSmallButton.y + 16}, kLightColor, 24);
    light->SetAsFirstSibling();
    PanelKit::Label(settingBtnTrans, "Icon", {0, 0}, kSmallButton, kButtonFont, PanelKit::kInk,
                    settingBtnSprites[1]);
    light->SetActive(false);

    for (ember::Node* n : bar->Children())
        plateMirror_.Add(n);
    ApplyDirection();

    // The panels, in drawing order: the later ones cover the earlier ones.
    redTimeTips = AddChild<RedTimeTipsPanel>();
    sellMoreCardPanel = AddChild<SellMoreCardPanel>();
    eatFoodPanel = AddChild<EatFoodPanel>(meal_);
    newYearPanel = AddChild<NewYearPanel>();
    gameOverPanel = AddChild<GameOverPanel>();
}

void GameUIMgr::BuildTopRow(ember::Node* worldRoot) {
    // Drawn under the cards: a card dragged onto the row lies over its buttons.
    topRow = worldRoot->AddChild<ember::Canvas>("TopRow", ember::CanvasMode::World);
    topRow->sortOrder = -5;
    topRow->sortByDepth = false;
    topRow->SetLocalScale({GameConst::uiRootScale, GameConst::uiRootScale, 1});

    auto* sell = PanelKit::Img(topRow, "sellBtn", {0, 0}, kSellSize, kSellFace, 28);
    sell->SetPosition({kSellX, kRowY, 0});
    sell->outlineColor = PanelKit::kPlateEdge;
    sell->outlineWidth = 5;
    PanelKit::Label(sell, "icon", {0, 10}, kSellSize, kSellFont, Color::White(), "💰");
    sellBtn = sell;

    // The selling phase marks the sell button with a red frame.
    auto* mask = PanelKit::Img(topRow, "gameMaskRegions", {0, 0}, kMaskSize, Color::Clear(), 34);
    mask->SetPosition({kSellX, kRowY, 0});
    mask->outlineColor = kMaskColor;
    mask->outlineWidth = kMaskWidth;
    mask->SetActive(false);
    sellMoreCardPanel->gameMaskRegions = mask;

    for (int i = 0; i < bagButtons_; ++i) {
        auto* item = topRow->AddChild<CardBagItem>();
        cardBagItems.push_back(item);
    }
    LayOutTopRow(bagButtons_);

    effectsCanvas = worldRoot->AddChild<EffectMgr>();
    refreshCardsPanel = worldRoot->AddChild<RefreshCardsPanel>();
    refreshCardsPanel->bagButton = [this](int cardBagId) -> CardBagItem* {
        const int index = cardBagId - 1;
        return index >= 0 && index < int(cardBagItems.size()) ? cardBagItems[index] : nullptr;
    };
}

void GameUIMgr::LayOutTopRow(int shown) {
    if (cardBagItems.empty())
        return;
    // The bags keep their size while they fit between the sell button and the
    // counters plate; more bags are drawn smaller, on the same lower edge, so every
    // one stays in reach and a card carried up to the row meets them as before.
    const ember::Vec2 size = cardBagItems.front()->Size() * GameConst::uiRootScale;
    const float left = kFirstBagX - size.x * 0.5f;
    const float right = kFirstBagX + kBagStepX * float(std::max(shown - 1, 0)) + size.x * 0.5f;
    const float s = right > kRowRightX ? (kRowRightX - left) / (right - left) : 1.0f;
    const float y = kRowY - size.y * 0.5f * (1 - s);
    int slot = 0;
    for (CardBagItem* item : cardBagItems) {
        item->scaleAni.SetBaseScale(s);
        item->SetPosition({left + (kFirstBagX - left + kBagStepX * float(slot)) * s, y, 0});
        slot += item->ActiveSelf();
    }
}

bool GameUIMgr::GameRunning() const {
    return GameTimerMgr::Ins && GameTimerMgr::Ins->isPlayingGame;
}

void GameUIMgr::InitShow() {
    // A button without a bag row stays off the row.
    int shown = 0;
    for (CardBagItem* item : cardBagItems) {
        item->SetActive(item->cardBagCfg != nullptr);
        shown += item->cardBagCfg != nullptr;
    }
    LayOutTopRow(shown);
    OnFoodAmountUpdate();
    OnGoldAmountUpdate();
    OnCardsAmountUpdate();
    ShowAppliedIdeaTips();
    isPauseGame = false;
    pausePanel->SetActive(false);
    if (GameTimerMgr::Ins)
        GameTimerMgr::Ins->RunGameWithOneSpeed();
    if (TaskGuidePanel::Ins)
        TaskGuidePanel::Ins->InitShow();
    ShowSettingBtnState(false);
}

void GameUIMgr::ShowAppliedIdeaTips() {
    int treeId = 0;
    std::shared_ptr<const CardTreeCfg> tree;
    if (LocalDataMgr::Ins && LocalDataMgr::Ins->GetApplyedTreeCardId(treeId) && CfgMgr::Instance)
        tree = CfgMgr::Instance->Get<CardTreeCfg>(CfgType::CardTree, treeId);
    ShowCardTreeIdeaTips(tree.get());
}

void GameUIMgr::ApplyDirection() {
    plateMirror_.Apply();
    if (timerProgress)
        timerProgress->fillFromRight = plateMirror_.Mirrored();
}

void GameUIMgr::OnLanguageChanged() {
    ApplyDirection();
    if (!GameRunning())
        return;
    if (GameTimerMgr::Ins)
        GameTimerMgr::Ins->ShowYear();
    if (ideaTipsRoot->ActiveSelf())
        ShowAppliedIdeaTips();
    for (CardBagItem* item : cardBagItems) {
        if (!item->cardBagCfg || !CfgMgr::Instance)
            continue;
        if (auto fresh = CfgMgr::Instance->Get<CardBagCfg>(CfgType::CardBag, item->cardBagId))
            item->cardBagCfg = std::move(fresh);
        item->ShowLook();
    }
    if (CardFactoryLogic::Ins)
        for (ember::Node* n : CardFactoryLogic::Ins->Children())
            if (auto* bag = dynamic_cast<CardFactory*>(n); bag && bag->ActiveSelf())
                bag->ShowName();
    eatFoodPanel->Relabel();
    sellMoreCardPanel->UpdateShow();
    newYearPanel->Relabel();
    gameOverPanel->Relabel();
}

void GameUIMgr::ShowCardTreeIdeaTips(const CardTreeCfg* treeCfg) {
    if (!treeCfg) {
        ideaTipsRoot->SetActive(false);
        return;
    }
    const std::string line = CommonFunc::GetCardTreeChildrenStr(*treeCfg);
    ideaTipsRoot->SetActive(true);
    ideaTipsText->text = line;
    ideaTipsRealText->text = line;
}

void GameUIMgr::ShowPauseState() {
    oneSpeedBtn->SetActive(false);
    twoSpeedBtn->SetActive(false);
}

void GameUIMgr::ShowOneSpeedState() {
    isPauseGame = false;
    oneSpeedBtn->SetActive(true);
    twoSpeedBtn->SetActive(false);
}

void GameUIMgr::ShowSettingBtnState(bool isShow) {
    if (auto* icon = dynamic_cast<ember::Text*>(settingBtnTrans->FindChild("Icon")))
        icon->text = settingBtnSprites[isShow ? 0 : 1];
    if (auto* light = settingBtnTrans->FindChild("Light"))
        light->SetActive(isShow);
}

void GameUIMgr::ShowYear(int year) {
    if (!yearText)
        return;
    // The same word for the year as the year's end and the new-year notice use,
    // in the player's language.
    yearText->text = PanelKit::ReplaceDigit(CommonFunc::UIWord(EconomyWords::HudYear), '1',
                                            std::to_string(year));
}

void GameUIMgr::ShowYearProgress(float filled) {
    if (timerProgress)
        timerProgress->fillAmount = filled;
    if (TableLight::Ins)
        TableLight::Ins->SetYear(filled);
}

void GameUIMgr::ShowRedTimeTips() {
    if (redTimeTips)
        redTimeTips->Show();
    if (TableLight::Ins)
        TableLight::Ins->ShowLastMinute(CommonFunc::UIWord(EconomyWords::LastMinute));
}

void GameUIMgr::ShowEatFood(int year) {
    if (eatFoodPanel)
        eatFoodPanel->Show(year);
}

void GameUIMgr::FlyBite(Card* bite, ember::Vec3 to, float seconds, std::function<void()> arrived) {
    if (eatFoodPanel)
        eatFoodPanel->FlyBite(bite, to, seconds, std::move(arrived));
}

void GameUIMgr::ShowMeal() {
    if (eatFoodPanel)
        eatFoodPanel->ShowMeal();
}

void GameUIMgr::CloseMeal() {
    if (eatFoodPanel)
        eatFoodPanel->Hide();
}

void GameUIMgr::ShowSellMoreCards() {
    if (sellMoreCardPanel)
        sellMoreCardPanel->Show();
}

void GameUIMgr::CloseSellMoreCards() {
    if (sellMoreCardPanel)
        sellMoreCardPanel->Hide();
}

void GameUIMgr::ShowNewYear() {
    if (newYearPanel)
        newYearPanel->Show();
}

void GameUIMgr::CloseNewYear() {
    if (newYearPanel)
        newYearPanel->Hide();
}

void GameUIMgr::ShowBreakOffer() {
    if (TimeToRestPanel::Ins)
        TimeToRestPanel::Ins->Show();
}

void GameUIMgr::GameOver(std::function<void()> call) {
    if (eatFoodPanel)
        eatFoodPanel->Hide();
    const int year = GameTimerMgr::Ins ? GameTimerMgr::Ins->spendDays : 1;
    gameOverPanel->Show(0, year, std::move(call));
}

bool GameUIMgr::IsYearEndSettling() const {
    return (eatFoodPanel && eatFoodPanel->root->ActiveSelf()) ||
           (newYearPanel && newYearPanel->root->ActiveSelf()) || IsGameOverShown();
}

bool GameUIMgr::IsGameOverShown() const {
    return gameOverPanel && gameOverPanel->root->ActiveSelf();
}

void GameUIMgr::ClearTemp() {
    if (eatFoodPanel)
        eatFoodPanel->Hide();
    if (newYearPanel)
        newYearPanel->Hide();
    if (sellMoreCardPanel)
        sellMoreCardPanel->Hide();
    if (gameOverPanel) {
        gameOverPanel->Hide();
        gameOverPanel->recoverAllCall = nullptr;
    }
}

void GameUIMgr::OnClickLeftArrowBtn() {
    LeftInfoPanel* panel = LeftInfoPanel::Ins;
    if (!panel)
        return;
    if (panel->IsShowing()) {
        panel->Hide(false);
        return;
    }
    panel->Show();
    if (TutorialWatch::Ins)
        TutorialWatch::Ins->ShowClickIdeaTabBtn();
}

void GameUIMgr::OnClickOneSpeedBtn() {
    if (GameTimerMgr::Ins)
        GameTimerMgr::Ins->SetMultiSpeed();
    oneSpeedBtn->SetActive(false);
    twoSpeedBtn->SetActive(true);
}

void GameUIMgr::OnClickTwoSpeedBtn() {
    if (GameTimerMgr::Ins)
        GameTimerMgr::Ins->SetOneSpeed();
    oneSpeedBtn->SetActive(true);
    twoSpeedBtn->SetActive(false);
}

void GameUIMgr::OnClickSettingBtn() {
    if (SettingsScreen::Ins)
        SettingsScreen::Ins->Toggle();
}

void GameUIMgr::OnClickPauseBtn() {
    auto* timer = GameTimerMgr::Ins;
    if (!timer)
        return;
    isPauseGame = !isPauseGame;
    if (isPauseGame) {
        timer->PauseGame();
        pausePanel->SetActive(true);
        if (auto* sdk = ADSdkManager::Instance) {
            sdk->ShowRightNativeAD();
            sdk->ShowBannerAD();
        }
    } else {
        timer->RunGameWithOneSpeed();
        pausePanel->SetActive(false);
        if (auto* sdk = ADSdkManager::Instance) {
            sdk->HideRightNativeAD();
            sdk->HideBannerAD();
        }
    }
}

void GameUIMgr::OnKeyDown(int key) {
    if (!GameRunning() || !ActiveInHierarchy())
        return;
    // The keys act as their buttons do, and only when those buttons are there to
    // press: no speed change while the year end or a gate holds the game.
    switch (key) {
        case ember::InputRouter::KeySpace:
            // Space resumes only its own pause: a game held by the year end, the
            // selling phase or a gate stays held.
            if (pauseBtn->ActiveInHierarchy() && (isPauseGame || !GameTimerMgr::Ins->isPause))
                pauseBtn->Click();
            break;
        case ember::InputRouter::Key1:
            if (twoSpeedBtn->ActiveInHierarchy())
                twoSpeedBtn->Click();
            break;
        case ember::InputRouter::Key2:
            if (oneSpeedBtn->ActiveInHierarchy())
                oneSpeedBtn->Click();
            break;
        case ember::InputRouter::KeyEscape:
            // The tutorial hides the button when the settings are no way out of it;
            // the gate and the advert screen cover it, and the settings would open
            // beneath them, out of reach.
            if (settingBtnTrans->ActiveInHierarchy() &&
                !(GameSdkPanel::Ins && GameSdkPanel::Ins->IsShowing()) &&
                !(RewardAdScreen::Ins && RewardAdScreen::Ins->IsShowing()))
                settingBtnTrans->Click();
            break;
        default:
            break;
    }
}

void GameUIMgr::OnFoodAmountUpdate() {
    auto* d = GameDataMgr::Ins;
    if (!d)
        return;
    foodAmountText->text = std::to_string(d->foodAmount) + "/" + std::to_string(d->needFoodAmount);
    const bool short_ = d->foodAmount < d->needFoodAmount;
    PaintCounter(foodAmountText, short_);
    foodImage->text = foodSprites[short_ ? 1 : 0];
}

void GameUIMgr::OnGoldAmountUpdate() {
    if (GameDataMgr::Ins)
        goldAmountText->text = std::to_string(GameDataMgr::Ins->goldAmount);
}

void GameUIMgr::OnCardsAmountUpdate() {
    auto* d = GameDataMgr::Ins;
    if (!d)
        return;
    cardsAmountText->text =
        std::to_string(d->cardsAmount) + "/" + std::to_string(d->cardAmountLimit);
    PaintCounter(cardsAmountText, d->cardsAmount > d->cardAmountLimit);
}

}  // namespace emberdeck
