// The HUD's smaller parts: the tip line of the idea applied to the table, the
// settings button's two states, and the left arrow.
#include "EconomyFixture.h"
#include "engine/ui/Text.h"
#include "game/config/CfgMgr.h"
#include "game/kit/Button.h"
#include "game/save/LocalDataMgr.h"
#include "game/view/economy/GameUIMgr.h"
#include "game/view/progress/LeftInfoPanel.h"
#include "game/view/start/SettingPanel.h"
#include "game/view/tutorial/TutorialMgr.h"

namespace emberdeck::test {
namespace {

class Hud : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        Cards({{1000}, {4001}, {4002}, {5002}});
        cfg.WriteShared(CfgTables::CardTree, Array({Row({{"ID", "5002"},
                                                         {"ChildCardsIdList", "4001x2+4002x1"},
                                                         {"ParentCardsIdList", "None"}})}));
    }
    GameUIMgr& Ui() { return *GameUIMgr::Ins; }
};

TEST_F(Hud, TheAppliedIdeaShowsItsRecipeOnTheTipLine) {
    Start();
    EXPECT_FALSE(Ui().ideaTipsRoot->ActiveSelf());  // nothing applied
    auto tree = CfgMgr::Instance->Get<CardTreeCfg>(CfgType::CardTree, 5002);
    ASSERT_TRUE(tree);
    Ui().ShowCardTreeIdeaTips(tree.get());
    EXPECT_TRUE(Ui().ideaTipsRoot->ActiveSelf());
    EXPECT_EQ(Ui().ideaTipsRealText->text, "card 5002=card 4001*2+card 4002*1");
    EXPECT_EQ(Ui().ideaTipsText->text, Ui().ideaTipsRealText->text);
    Ui().ShowCardTreeIdeaTips(nullptr);
    EXPECT_FALSE(Ui().ideaTipsRoot->ActiveSelf());

    // Applied in the save, the line comes back when the game is laid out.
    LocalDataMgr::Ins->SetApplyIdeaToDesk(5002, true);
    Ui().InitShow();
    EXPECT_TRUE(Ui().ideaTipsRoot->ActiveSelf());
}

TEST_F(Hud, TheSettingsButtonLightsWhileTheSettingsAreOpenAndEscOpensThem) {
    Start();
    auto* settings = engine->world.Root()->AddChild<SettingPanel>();
    ASSERT_FALSE(settings->IsShowing());
    auto* icon = dynamic_cast<ember::Text*>(Ui().settingBtnTrans->FindChild("Icon"));
    auto* light = Ui().settingBtnTrans->FindChild("Light");
    ASSERT_TRUE(icon && light);
    EXPECT_EQ(icon->text, Ui().settingBtnSprites[1]);
    EXPECT_FALSE(light->ActiveSelf());
    Ui().ShowSettingBtnState(true);
    EXPECT_EQ(icon->text, Ui().settingBtnSprites[0]);
    EXPECT_TRUE(light->ActiveSelf());
    Ui().ShowSettingBtnState(false);
    EXPECT_FALSE(light->ActiveSelf());

    Ui().settingBtnTrans->Click();
    EXPECT_TRUE(settings->IsShowing());
    engine->input.KeyDown(ember::InputRouter::KeyEscape);
    Frames(1);
    EXPECT_FALSE(settings->IsShowing());
    engine->world.Destroy(settings);
}

TEST_F(Hud, TheLeftArrowOpensTheInfoPanelOrClosesIt) {
    Start();
    // The tutorial's idea step waits for the arrow: opening the panel tells it,
    // and it lifts the idea tab next; closing tells it nothing.
    TutorialMgr& tutorial = *TutorialMgr::Ins;
    tutorial.isShowing = true;
    tutorial.Highlight(Ui().leftArrowTrans);
    LeftInfoPanel& panel = *LeftInfoPanel::Ins;
    Ui().leftArrowTrans->Click();
    EXPECT_TRUE(panel.IsShowing());
    EXPECT_TRUE(tutorial.IsHighlighted(panel.ideaTabBtn));
    EXPECT_FALSE(tutorial.IsHighlighted(Ui().leftArrowTrans));
    Ui().leftArrowTrans->Click();
    EXPECT_FALSE(panel.IsShowing());
    EXPECT_TRUE(tutorial.IsHighlighted(panel.ideaTabBtn));
    tutorial.Normal(panel.ideaTabBtn);
    tutorial.isShowing = false;
}

}  // namespace
}  // namespace emberdeck::test
