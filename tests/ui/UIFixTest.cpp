// Screen fitting through the call the window makes when its size changes: the
// camera, the table's edges, the side strips, the borders, the backgrounds and
// the HUD, on wider, narrower and 16:9 screens, and back again; pictures of the
// start screen in every language and of the table on a wide and a 4:3 screen.
#include <gtest/gtest.h>

#include <array>

#include <filesystem>
#include <functional>

#include "UiFixture.h"
#include "app/FitCheck.h"
#include "engine/backend/CameraFit.h"
#include "engine/log/Log.h"
#include "engine/render/Offscreen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameConst.h"
#include "game/kit/Button.h"
#include "game/kit/UIFixMgr.h"
#include "game/rules/economy/CardBagItem.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/StackSceneMgr.h"
#include "game/view/economy/GameUIMgr.h"
#include "game/view/platform/GameSdkPanel.h"
#include "game/view/platform/RewardAdScreen.h"
#include "game/view/platform/TimeToRestPanel.h"
#include "game/view/progress/LeftInfoPanel.h"
#include "game/view/progress/TaskGuidePanel.h"
#include "game/view/start/GameMgr.h"
#include "game/view/start/LoginPanel.h"

namespace emberdeck::test {
namespace {

class UIFixTest : public UiGame {
protected:
    // What the window does when it opens or is resized, then one frame.
    void Resize(int w, int h) {
        ember::FitCamera(engine->camera, w, h);
        Frames(1);
    }
    // The left and right screen pixel of a UI rectangle.
    std::pair<float, float> ScreenSpanX(const ember::RectNode* r) const {
        ember::Vec3 c[4];
        r->WorldCorners(c);
        const bool world = r == fix()->leftBgTrans || r == fix()->rightBgTrans;
        auto toScreen = [&](ember::Vec3 p) {
            return world ? engine->camera.WorldToScreen(p)
                         : engine->camera.ReferenceToScreen({p.x, p.y});
        };
        return {toScreen(c[0]).x, toScreen(c[2]).x};
    }
    // The four screen corners of a UI rectangle lie inside the window.
    void ExpectInView(const ember::RectNode* r, const char* what) const {
        ember::Vec3 c[4];
        r->WorldCorners(c);
        for (const ember::Vec3& p : c) {
            const ember::Vec2 s = engine->camera.ReferenceToScreen({p.x, p.y});
            EXPECT_GE(s.x, -0.5f) << what;
            EXPECT_LE(s.x, engine->camera.pixelWidth + 0.5f) << what;
            EXPECT_GE(s.y, -0.5f) << what;
            EXPECT_LE(s.y, engine->camera.pixelHeight + 0.5f) << what;
        }
    }
    UIFixMgr* fix() const { return UIFixMgr::Ins; }
    ember::RectNode* Plate() const {
        return dynamic_cast<ember::RectNode*>(GameUIMgr::Ins->FindChild("bar"));
    }
    std::string Golden(const std::string& name, int w, int h) {
        ember::Offscreen out(w, h, EMBER_DATA_DIR);
        out.Draw(engine->world, engine->camera);
        std::filesystem::create_directories("render-out");
        const std::string png = "render-out/" + name + ".png";
        EXPECT_TRUE(out.Save(png));
        return ember::MatchGolden(png, std::string(EMBER_TEST_DIR) + "/golden/" + name + ".png");
    }
};

TEST_F(UIFixTest, FitsWiderNarrowerAndSixteenByNineScreens) {
    Start();
    GameMgr::Ins->StartNewGame();
    Frames(2);
    const float bigBgWidth = fix()->bigBgTransArray[0].rect->Size().x;
    const ember::Vec3 leftBorder = fix()->leftBorder->Position();
    struct Case {
        int w, h;
        float cameraSize;
        bool wide;
    };
    // 16:9 last: coming back restores the layout's own values.
    for (const Case& c : {Case{2340, 1080, 2.53f, true}, Case{1440, 1080, 3.3733f, false},
                          Case{1280, 560, 2.53f, true}, Case{1920, 1080, 2.53f, false}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Resize(c.w, c.h);
        const float r = float(c.w) / float(c.h) * 9 / 16;
        EXPECT_NEAR(engine->camera.orthographicSize, c.cameraSize, 1e-3f);
        EXPECT_NEAR(fix()->bigBgTransArray[0].rect->Size().x, bigBgWidth * (c.wide ? r : 1), 0.01f);
        if (c.wide) {
            // The strips sit flush with the window's edges; the table reaches their middles.
            EXPECT_NEAR(ScreenSpanX(fix()->leftBgTrans).first, 0, 0.5f);
            EXPECT_NEAR(ScreenSpanX(fix()->rightBgTrans).second, float(c.w), 0.5f);
            EXPECT_NEAR(GameConst::gameRegionLeftX, fix()->leftBgTrans->Position().x, 1e-4f);
            EXPECT_NEAR(GameConst::gameRegionRightX, fix()->rightBgTrans->Position().x, 1e-4f);
            EXPECT_LT(GameConst::gameRegionLeftX, GameConst::kDefaultLeftX - 0.5f);
            EXPECT_GT(GameConst::gameRegionRightX, GameConst::kDefaultRightX + 0.5f);
            EXPECT_NEAR(fix()->leftBorder->Position().x, GameConst::gameRegionLeftX - 0.5f + 0.08f,
                        1e-4f);
            EXPECT_NEAR(fix()->rightBorder->Position().x,
                        GameConst::gameRegionRightX + 0.5f - 0.03f, 1e-4f);
            EXPECT_NEAR(fix()->leftBorder->Position().y, 0.2f, 1e-4f);
            EXPECT_TRUE(ember::Log::InfoContains("left strip x scale"));
        } else {
            EXPECT_FLOAT_EQ(GameConst::gameRegionLeftX, GameConst::kDefaultLeftX);
            EXPECT_FLOAT_EQ(GameConst::gameRegionRightX, GameConst::kDefaultRightX);
            EXPECT_EQ(fix()->leftBorder->Position(), leftBorder);
        }
        // The HUD stays whole on screen, its plate in the top right corner.
        ExpectInView(Plate(), "the counters' plate");
        ExpectInView(GameUIMgr::Ins->leftArrowTrans, "the left arrow");
        if (c.wide) {
            EXPECT_NEAR(ScreenSpanX(Plate()).second,
                        c.w - (1920 - 1914) * engine->camera.ReferenceScale(), 1);
        }
    }
}

TEST_F(UIFixTest, NothingOnTheHudReachesDownToTheTable) {
    Start();
    GameMgr::Ins->StartNewGame();
    Frames(2);
    auto bottomOf = [](const ember::RectNode* r, bool world) {
        ember::Vec3 c[4];
        r->WorldCorners(c);
        return world ? c[0].y : (c[0].y - 540) * UIFixMgr::kWorldPerReference;
    };
    EXPECT_GE(bottomOf(Plate(), false), GameConst::hudBottomY);
    EXPECT_GE(bottomOf(GameUIMgr::Ins->ideaTipsRoot, false), GameConst::hudBottomY);
    EXPECT_GE(bottomOf(GameUIMgr::Ins->sellBtn, true), GameConst::hudBottomY);
    for (CardBagItem* bag : GameUIMgr::Ins->cardBagItems)
        EXPECT_GE(bottomOf(bag, true), GameConst::hudBottomY);
    auto* strip = dynamic_cast<ember::RectNode*>(TaskGuidePanel::Ins->root->FindChild("strip"));
    ASSERT_NE(strip, nullptr);
    EXPECT_GE(bottomOf(strip, false), GameConst::hudBottomY);
    // A resting card's top and its progress bar stay under that line.
    EXPECT_LE(GameConst::gameRegionTopY + GameConst::cardTopReach, GameConst::hudBottomY);
}

// Every bag of the content has its button on the row, left of the counters plate and
// clear of the sell button, on a 16:9, a wide and a 4:3 screen.
TEST_F(UIFixTest, EveryBagButtonLiesBetweenTheSellButtonAndThePlate) {
    Start();
    GameMgr::Ins->StartNewGame();
    Frames(2);
    std::vector<const CardBagItem*> shown;
    for (const CardBagItem* bag : GameUIMgr::Ins->cardBagItems)
        if (bag->ActiveSelf())
            shown.push_back(bag);
    ASSERT_GE(shown.size(), 6u);  // the row must make room for more than five bags
    auto span = [&](const ember::RectNode* r) {
        ember::Vec3 c[4];
        r->WorldCorners(c);
        return std::pair{engine->camera.WorldToScreen(c[0]).x,
                         engine->camera.WorldToScreen(c[2]).x};
    };
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{2340, 1080}, std::pair{1440, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Resize(w, h);
        float lastRight = span(GameUIMgr::Ins->sellBtn).second;
        for (const CardBagItem* bag : shown) {
            const auto [l, r] = span(bag);
            EXPECT_GT(l, lastRight) << "bag " << bag->cardBagId << " overlaps its left neighbour";
            lastRight = r;
        }
        EXPECT_LT(lastRight, ScreenSpanX(Plate()).first) << "the last bag lies under the plate";
    }
}

// The idea panel's outer close button lies beside the panel, in view, and leaves the
// HUD's counters (the card counter among them) in sight at every shape.
TEST_F(UIFixTest, TheIdeaPanelsCloseButtonLeavesTheCountersInSight) {
    Start();
    GameMgr::Ins->StartNewGame();
    Frames(2);
    LeftInfoPanel::Ins->Show();
    LeftInfoPanel::Ins->rightCloseBtn->SetActive(true);  // as an opened idea shows it
    Frames(1);
    auto screenBox = [&](const ember::RectNode* r) {
        ember::Vec3 c[4];
        r->WorldCorners(c);
        const ember::Vec2 a = engine->camera.ReferenceToScreen({c[0].x, c[0].y});
        const ember::Vec2 b = engine->camera.ReferenceToScreen({c[2].x, c[2].y});
        return std::array<float, 4>{std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y),
                                    std::max(a.y, b.y)};
    };
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{2340, 1080}, std::pair{1440, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Resize(w, h);
        const ember::RectNode* close = LeftInfoPanel::Ins->rightCloseBtn;
        ExpectInView(close, "the idea panel's close button");
        const auto b = screenBox(close), p = screenBox(Plate());
        const bool overlaps = b[0] < p[1] && p[0] < b[1] && b[2] < p[3] && p[2] < b[3];
        EXPECT_FALSE(overlaps) << "the close button lies over the counters' plate";
    }
}

// The window's fit check after each resize: all in view through 16:9, 21:9, 4:3
// and back; a card pushed out of the view (no frame has pulled it back yet) is named.
TEST_F(UIFixTest, TheFitCheckFindsNothingOutsideAfterResizesAndNamesWhatIs) {
    Start();
    GameMgr::Ins->StartNewGame();
    Frames(2);
    CardData d;
    d.id = 4001;
    d.pos = {GameConst::gameRegionRightX, GameConst::gameRegionTopY, 0};
    Card* wood = CardLifeLogic::Ins->CreateTutorialCard({d});
    ASSERT_NE(wood, nullptr);
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{2520, 1080}, std::pair{1440, 1080},
                        std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Resize(w, h);
        EXPECT_EQ(OutsideTheView(engine->camera), std::vector<std::string>{});
    }
    wood->SetPosition({GameConst::gameRegionRightX + 3, 0, 0});
    EXPECT_EQ(OutsideTheView(engine->camera), std::vector<std::string>{"card 4001"});
}

// Pictures for a person to look at: the start screen in every language.
TEST_F(UIFixTest, StartScreenInSixLanguages) {
    for (const char* lan : {"English", "Chinese", "French", "Arabic", "Spanish", "Japanese"}) {
        SCOPED_TRACE(lan);
        TearDown();
        Start(lan);
        Resize(1280, 720);
        EXPECT_EQ(Golden(std::string("start_") + lan, 1280, 720), "");
    }
}

// A modal panel's shade covers and blocks the whole window whatever its shape:
// a press in any corner reaches the panel, never the HUD or the table beside it.
TEST_F(UIFixTest, AModalsShadeBlocksTheWholeWindowAtEveryShape) {
    Start();
    GameMgr::Ins->StartNewGame();
    Frames(2);
    GameTimerMgr::Ins->spendDays = 2;  // the break offer comes from the second year on
    struct Modal {
        const char* name;
        std::function<void()> show, hide;
        std::function<ember::Node*()> node;
    };
    const Modal modals[] = {
        {"gate", [] { GameSdkPanel::Ins->Show(ADType::RecoverLife, [] {}); },
         [] { GameSdkPanel::Ins->Hide(); }, [] { return GameSdkPanel::Ins->root; }},
        {"break offer", [] { TimeToRestPanel::Ins->Show(); }, [] { TimeToRestPanel::Ins->Hide(); },
         [] { return TimeToRestPanel::Ins->root; }},
        {"advert", [] { RewardAdScreen::Ins->Show([](bool) {}); },
         [] { RewardAdScreen::Ins->Leave(); }, [] { return RewardAdScreen::Ins->root; }},
        {"tasks and ideas", [] { LeftInfoPanel::Ins->Show(); },
         [] { LeftInfoPanel::Ins->Hide(false); }, [] { return LeftInfoPanel::Ins->root; }},
    };
    for (auto [w, h] : {std::pair{2340, 1080}, std::pair{1440, 1080}}) {
        Resize(w, h);
        for (const Modal& m : modals) {
            SCOPED_TRACE(std::string(m.name) + " at " + std::to_string(w) + "x" +
                         std::to_string(h));
            m.show();
            Frames(1);
            const float x0 = 2, y0 = 2, x1 = float(w) - 2, y1 = float(h) - 2;
            for (ember::Vec2 corner : {ember::Vec2{x0, y0}, ember::Vec2{x1, y0},
                                       ember::Vec2{x0, y1}, ember::Vec2{x1, y1}}) {
                const ember::Graphic* hit = engine->picker.PickGraphic(corner);
                bool onModal = false;
                for (const ember::Node* n = hit; n && !onModal; n = n->Parent())
                    onModal = n == m.node();
                EXPECT_TRUE(onModal)
                    << corner.x << "," << corner.y << ": " << (hit ? hit->Name() : "nothing");
            }
            m.hide();
            Frames(1);
        }
    }
}

// The table on a wide phone and on a 4:3 screen, with cards at its four corners
// and one at work at its top edge: the frame, the HUD and the cards fit.
TEST_F(UIFixTest, TableOnAWidePhoneAndAFourByThreeScreen) {
    struct Case {
        int w, h;
        const char* name;
    };
    for (const Case& c : {Case{2340, 1080, "table_2340x1080"}, Case{1440, 1080, "table_4x3"}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        Start();
        Resize(c.w, c.h);
        GameMgr::Ins->StartNewGame();
        Frames(2);
        if (StackSceneMgr::Ins->startCardFactory)
            StackSceneMgr::Ins->startCardFactory->SetActive(false);
        auto put = [](int id, float x, float y) {
            CardData d;
            d.id = id;
            d.pos = {x, y, 0};
            Card* card = CardLifeLogic::Ins->CreateTutorialCard({d});
            if (card)
                card->ShowCardUI();
            return card;
        };
        const float l = GameConst::gameRegionLeftX, r = GameConst::gameRegionRightX;
        const float t = GameConst::gameRegionTopY, b = GameConst::gameRegionBottomY;
        put(1000, l, t);
        put(4001, r, t);
        put(2000, l, b);
        put(6000, r, b);
        Card* work = put(3002, 0, t);
        ASSERT_NE(work, nullptr);
        work->timerRoot->SetActive(true);
        work->timeProImage->fillAmount = 0.5f;
        Frames(30);
        for (Card* card : CardLifeLogic::Ins->cardsList) {
            const ember::Vec2 s = engine->camera.WorldToScreen(card->Position());
            EXPECT_GE(s.x, 0);
            EXPECT_LE(s.x, c.w);
            EXPECT_LE(card->Position().y, t + 1e-3f);
        }
        EXPECT_EQ(Golden(c.name, c.w, c.h), "");
    }
}

}  // namespace
}  // namespace emberdeck::test
