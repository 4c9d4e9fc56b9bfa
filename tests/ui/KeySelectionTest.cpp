// The keyboard's selection on the start screen: the ring comes with the first
// key, Enter presses what it rests on, the mouse sends it away, Backspace stands
// for Esc, and the wheel keys scroll the list under it.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/kit/Button.h"
#include "game/kit/DragScrollView.h"
#include "game/view/progress/BaiKePanel.h"
#include "game/view/progress/CardBookItem.h"
#include "game/view/start/KeySelection.h"
#include "game/view/start/LoginPanel.h"
#include "game/view/start/SettingPanel.h"

namespace emberdeck::test {
namespace {

class KeySelectionTest : public UiGame {
protected:
    void Key(int key) {
        engine->input.KeyDown(key);
        Frames(2);
    }
};

TEST_F(KeySelectionTest, TheRingComesWithAKeyPressesWithEnterAndStepsAsideForTheMouse) {
    Start();
    KeySelection* keys = KeySelection::Ins;
    ASSERT_NE(keys, nullptr);
    EXPECT_FALSE(keys->Shown());
    Key(ember::InputRouter::KeyArrowDown);
    ASSERT_TRUE(keys->Shown());
    EXPECT_EQ(keys->Selected(), LoginPanel::Ins->newGameBtn) << "nearest the middle";
    Key(ember::InputRouter::KeyArrowDown);
    EXPECT_EQ(keys->Selected(), LoginPanel::Ins->tutorialBtn);

    // A press of the mouse anywhere takes the ring away; the next key brings it back.
    Tap({300, 700});
    Frames(1);
    EXPECT_FALSE(keys->Shown());
    Key(ember::InputRouter::KeyArrowUp);
    EXPECT_TRUE(keys->Shown());
    EXPECT_EQ(keys->Selected(), LoginPanel::Ins->newGameBtn);

    // Backspace is Esc where nothing is carried: the settings open and close.
    Key(ember::InputRouter::KeyBackspace);
    EXPECT_TRUE(SettingPanel::Ins->IsShowing());
    Key(ember::InputRouter::KeyBackspace);
    EXPECT_FALSE(SettingPanel::Ins->IsShowing());

    // Enter on the settings tile presses it as a tap does.
    keys->Select(LoginPanel::Ins->settingBtn);
    Key(ember::InputRouter::KeyEnter);
    EXPECT_TRUE(SettingPanel::Ins->IsShowing());
}

// Rows of a list out of sight are still there to go to: the list scrolls to show
// the one the ring goes to, and Page Down turns the wheel over it.
TEST_F(KeySelectionTest, ArrowsReachRowsScrolledOutOfSightAndPageKeysScroll) {
    Start();
    Tap(ReferenceOf(LoginPanel::Ins->baiKeBtn));
    Frames(2);
    BaiKePanel* book = BaiKePanel::Ins;
    ASSERT_TRUE(book->ActiveInHierarchy());
    for (CardBookItem* row : book->groupItemlist)
        row->OnClickAddBtn();  // every group open: the list runs far below the panel
    Frames(2);
    ember::ScrollView* list = book->scrollView;
    ASSERT_TRUE(list->CanScroll());
    const float top = list->Content()->LocalPosition().y;
    KeySelection* keys = KeySelection::Ins;
    keys->Select(book->groupItemlist.front()->addBtn);
    Key(ember::InputRouter::KeyPageDown);
    EXPECT_GT(list->Content()->LocalPosition().y, top);
    EXPECT_LT(list->normalizedPosition.y, 1);
    // Down and down again: the ring goes on below the foot of the panel.
    const float paged = list->normalizedPosition.y;
    for (int i = 0; i < 40; ++i)
        Key(ember::InputRouter::KeyArrowDown);
    EXPECT_TRUE(keys->Shown());
    EXPECT_LT(list->normalizedPosition.y, paged - 0.2f);
}

}  // namespace
}  // namespace emberdeck::test
