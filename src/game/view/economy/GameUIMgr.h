// The in-game HUD: the screen canvas that holds the in-game panels, the counters
// (food, gold, cards against the limit), the year with its bar, the speed and
// pause buttons, the settings button, the left arrow, the tip line of the idea
// applied to the table, the way into the game-over panel and the gold effect.
// It also builds the top row over the table (the sell button and the card bag
// buttons), which lies in world space so cards can be dropped on it. It is the
// year clock's screen (YearScreen) and the meal's (MealScreen).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "game/core/Answering.h"
#include "game/core/EventClass.h"
#include "game/kit/UIMirror.h"
#include "game/rules/economy/MealScreen.h"
#include "game/rules/economy/YearScreen.h"

namespace ember {
class Image;
class Text;
class RectNode;
}  // namespace ember

namespace emberdeck {

class Button;
class Card;
class CardBagItem;
class EatFoodPanel;
class GameOverPanel;
class NewYearPanel;
class RedTimeTipsPanel;
class RefreshCardsPanel;
class SellMoreCardPanel;
class YearMeal;
struct CardTreeCfg;

class GameUIMgr : public ember::Canvas, public YearScreen, public MealScreen {
public:
    // meal: the rules of the year's meal, which outlive the HUD; bagButtons: how
    // many card bag buttons the top row holds.
    explicit GameUIMgr(YearMeal& meal, int bagButtons = 6);
    ~GameUIMgr() override;
    static GameUIMgr* Ins;

    // Builds the HUD and its panels under this canvas and the top row, the
    // effects and the refresh button under tableRoot (the world root when none),
    // binds the buttons and keys and subscribes the counters. Called once, after
    // the HUD is placed in the world.
    void Init(ember::Node* tableRoot = nullptr);
    void OnDestroy() override;

    // ---- the parts the rules touch, in the order the game's design lists them ----
    Button* leftArrowTrans = nullptr;
    ember::Ref<ember::Node> loginPanel;  // the start screen (owned elsewhere)
    GameOverPanel* gameOverPanel = nullptr;
    ember::Ref<ember::Node> leftInfoPanel;  // owned by the progress part
    EatFoodPanel* eatFoodPanel = nullptr;
    SellMoreCardPanel* sellMoreCardPanel = nullptr;
    NewYearPanel* newYearPanel = nullptr;
    ember::Ref<ember::Node> ideaDetailPanel;  // owned by the progress part
    Button* oneSpeedBtn = nullptr;
    Button* twoSpeedBtn = nullptr;
    Button* settingBtnTrans = nullptr;             // children "Icon" and "Light"
    std::array<std::string, 2> settingBtnSprites;  // 0 while the settings are open
    Button* pauseBtn = nullptr;
    ember::RectNode* pausePanel = nullptr;
    bool isPauseGame = false;
    ember::RectNode* ideaItemSelectTrans = nullptr;  // lent to the idea list
    ember::RectNode* ideaTipsRoot = nullptr;
    ember::Text* ideaTipsText = nullptr;
    ember::Text* ideaTipsRealText = nullptr;
    ember::Ref<ember::Node> taskGuidePanel;  // owned by the progress part
    RefreshCardsPanel* refreshCardsPanel = nullptr;
    ember::Ref<ember::Node> timeToRestPanel;  // owned by the platform part
    RedTimeTipsPanel* redTimeTips = nullptr;
    ember::Text* foodAmountText = nullptr;
    ember::Text* foodImage = nullptr;        // the food icon, a glyph
    std::array<std::string, 2> foodSprites;  // 0 enough food, 1 not enough
    ember::Text* goldAmountText = nullptr;
    ember::Text* cardsAmountText = nullptr;
    ember::Text* yearText = nullptr;
    ember::Image* timerProgress = nullptr;

    // The top row in world space: the sell button and the card bag buttons.
    ember::Canvas* topRow = nullptr;
    ember::Image* sellBtn = nullptr;
    std::vector<CardBagItem*> cardBagItems;

    // The world canvas the smoke puffs and the gold effect appear in.
    ember::Canvas* effectsCanvas = nullptr;

    // A game is laid out on the table (OnTableReady): the bag buttons that hold a
    // bag, the counters, the applied idea, x1 and no pause.
    void InitShow();
    void ShowCardTreeIdeaTips(const CardTreeCfg* treeCfg);
    // The idea applied to the table, or none, on the tip line.
    void ShowAppliedIdeaTips();
    // The tables were read again (a language change): the year, the tip line, the
    // bag buttons, the bags lying on the table and the open panels take the new words.
    void OnLanguageChanged();
    void ShowSettingBtnState(bool isShow);

    // ---- the year clock's screen ----
    void ShowYear(int year) override;
    void ShowYearProgress(float filled) override;
    void ShowRedTimeTips() override;
    void ShowEatFood(int year) override;
    void ShowPauseState() override;
    void ShowOneSpeedState() override;
    void ShowBreakOffer() override;
    // Hides the meal and shows the game-over panel with the current year; call is
    // what its recover-all button runs.
    void GameOver(std::function<void()> call) override;
    // True while the year's end settles by itself (the meal, the new-year notice,
    // game over): the settings do not open until it is done.
    bool IsYearEndSettling() const;
    bool IsGameOverShown() const;
    // Leaving the table: every year-end panel closes and its timers stop, so
    // nothing of the game that left can run on the start screen (the meal itself
    // stops in YearMeal::ClearTemp).
    void ClearTemp();

    // ---- the meal's screen ----
    void ShowMeal() override;
    void FlyBite(Card* bite, ember::Vec3 to, float seconds, std::function<void()> arrived) override;
    void CloseMeal() override;
    void ShowSellMoreCards() override;
    void CloseSellMoreCards() override;
    void ShowNewYear() override;
    void CloseNewYear() override;

    void OnClickLeftArrowBtn();
    void OnClickOneSpeedBtn();
    void OnClickTwoSpeedBtn();
    void OnClickSettingBtn();
    void OnClickPauseBtn();
    void OnFoodAmountUpdate();
    void OnGoldAmountUpdate();
    void OnCardsAmountUpdate();

    // Desktop keys: Space pauses or resumes, 1 and 2 set the speed, Esc opens or
    // closes the settings.
    void OnKeyDown(int key);

    static constexpr ember::Color kWarnColor{1.0f, 100.0f / 255.0f, 0.0f, 1.0f};
    static constexpr float kOutlineAlpha = 161.0f / 255.0f;

    // Read from the right, the plate's counters and buttons take mirrored places and
    // the year's bar fills from the right (the plate stays by the top row).
    void ApplyDirection();

private:
    UIMirror plateMirror_;
    void BuildHud();
    void BuildTopRow(ember::Node* tableRoot);
    // Places the bag buttons, shown of them holding a bag.
    void LayOutTopRow(int shown);
    bool GameRunning() const;
    YearMeal& meal_;
    int bagButtons_;
    std::vector<std::pair<GameEvent<>*, uint64_t>> subs_;
    int keyListener_ = 0;
    bool inited_ = false;

    // Seats this object as the answer to what the lower layers ask of it.
    Answering<YearScreen> answeringYearScreen_{this};
    Answering<MealScreen> answeringMealScreen_{this};
};

}  // namespace emberdeck
