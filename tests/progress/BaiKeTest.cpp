// The card encyclopedia and the held card's description panel in a whole game:
// counts of seen cards that outlive games, unseen rows, the large card view, and
// a long description that scrolls.
#include <gtest/gtest.h>

#include "IdeaGameFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/CommonFunc.h"
#include "game/core/SpecialCardId.h"
#include "game/kit/Button.h"
#include "game/rules/economy/YearMeal.h"
#include "game/save/LocalDataMgr.h"
#include "game/view/progress/BaiKeCard.h"
#include "game/view/progress/BaiKePanel.h"
#include "game/view/progress/CardBookItem.h"
#include "game/view/progress/CardInfoPanel.h"
#include "game/view/progress/SmallItem.h"
#include "game/view/start/LoginPanel.h"

namespace emberdeck::test {
namespace {

// Plays whole games and checks the encyclopedia and the description panel against numbers counted
// afresh from the config tables and the seen-card list, so expected texts follow the shipped data.
// The helpers find a category row and count cards by class; they read singletons, so Start must
// come first. The first test leaves a running game to open the book from the login screen, the
// next two start on that screen, and the last stays at the table and steps time to watch the text
// move.
class BaiKeTest : public IdeaGame {
protected:
    BaiKePanel& Book() { return *BaiKePanel::Ins; }
    CardBookItem* Category(int classId) {
        // Rows are matched by class id, not by position, so the order of the list does not matter.
        // The result is null for a class without a row, which callers assert on first.
        for (CardBookItem* row : Book().groupItemlist)
            if (row->cardClassCfg->id == classId)
                return row;
        return nullptr;
    }
    // Seen cards no category lists (class 0, like the gold coin).
    int HiddenSeen() const {
        int n = 0;
        for (int id : LocalDataMgr::Ins->baiKeHasCard.cardIdList.ids) {
            auto c = CfgMgr::Instance->cardCfgDic.Find(id);
            // An id without a config row counts as hidden too, and the null test comes first so
            // that Class is never read through null.
            n += !c || !CfgMgr::Instance->cardClassCfgDic.ContainsKey(c->Class);
        }
        return n;
    }
    int CardsOfClass(int classId) const {
        int n = 0;
        // Counts seen and unseen cards alike, which makes it the total behind the slash in a
        // category's label.
        for (const auto& [id, c] : CfgMgr::Instance->cardCfgDic)
            n += c->Class == classId;
        return n;
    }
};

TEST_F(BaiKeTest, SeenCardsAreCountedPerCategoryAndSurviveANewGame) {
    Start();
    // Taken before the two cards are put down, because a new game may already have cards marked as
    // seen.
    const int seenAtStart = int(LocalDataMgr::Ins->baiKeHasCard.cardIdList.ids.size());
    Put(4001);
    Put(4005);
    Put(4005);  // the same card twice is one card seen
    // Leaving and starting again replaces the table, so the two ids can only still be found if the
    // seen list is kept apart from the game.
    GameMgr::Ins->ReturnToLogin();
    Frames(1);
    GameMgr::Ins->StartNewGame();
    Frames(2);
    EXPECT_TRUE(LocalDataMgr::Ins->IsFindCard(4001));
    EXPECT_TRUE(LocalDataMgr::Ins->IsFindCard(4005));
    GameMgr::Ins->ReturnToLogin();
    Frames(1);

    LoginPanel::Ins->baiKeBtn->Click();
    EXPECT_FALSE(LoginPanel::Ins->ActiveSelf());
    ASSERT_TRUE(Book().ActiveSelf());
    ASSERT_EQ(Book().groupItemlist.size(), CfgMgr::Instance->cardClassCfgDic.size());
    CardBookItem* resources = Category(3);
    ASSERT_NE(resources, nullptr);
    int seenResources = 0;
    for (const auto& [id, c] : CfgMgr::Instance->cardCfgDic)
        seenResources += c->Class == 3 && LocalDataMgr::Ins->IsFindCard(id);
    EXPECT_GE(seenResources, 2);
    // With 2 of 9 cards seen, the label would be the class name followed by "(2/9)".
    EXPECT_EQ(resources->itemName->text, CfgMgr::Instance->cardClassCfgDic.Find(3)->Name + "(" +
                                             std::to_string(seenResources) + "/" +
                                             std::to_string(CardsOfClass(3)) + ")");
    EXPECT_EQ(Book().allFindAmount,
              int(LocalDataMgr::Ins->baiKeHasCard.cardIdList.ids.size()) - HiddenSeen());
    // A lower bound, since the second game may show further cards. With 5 seen at the start and 1
    // hidden now, at least 5 + 2 - 1 = 6 must count.
    EXPECT_GE(Book().allFindAmount, seenAtStart + 2 - HiddenSeen());
    EXPECT_NE(Book().totalText->text.find(std::to_string(Book().allFindAmount) + "/" +
                                          std::to_string(Book().allTotalAmount)),
              std::string::npos);

    // A card seen while the book is open counts at once, in its category too.
    int unseen = 0;
    // Stops at the first unseen card of the class; unseen stays 0 if there is none, and the assert
    // below then ends the test.
    for (const auto& [id, c] : CfgMgr::Instance->cardCfgDic)
        if (c->Class == 3 && !LocalDataMgr::Ins->IsFindCard(id)) {
            unseen = id;
            break;
        }
    ASSERT_NE(unseen, 0);
    // Both counts are read before Append, as the open book changes them during that call: no frame
    // runs in between.
    const int before = resources->findAmount, allBefore = Book().allFindAmount;
    LocalDataMgr::Ins->baiKeHasCard.Append(unseen);
    EXPECT_EQ(resources->findAmount, before + 1);
    EXPECT_EQ(Book().allFindAmount, allBefore + 1);
    // A card no category lists is not counted against the total it is not part of.
    ASSERT_FALSE(CfgMgr::Instance->cardClassCfgDic.ContainsKey(
        CfgMgr::Instance->cardCfgDic.Find(SpecialCardId::Gold)->Class));
    LocalDataMgr::Ins->baiKeHasCard.Append(SpecialCardId::Gold);
    EXPECT_EQ(Book().allFindAmount, allBefore + 1);
    EXPECT_LE(Book().allFindAmount, Book().allTotalAmount);

    Book().returnBtn->Click();
    EXPECT_FALSE(Book().ActiveSelf());
    EXPECT_TRUE(LoginPanel::Ins->ActiveSelf());
}

TEST_F(BaiKeTest, OpeningACategoryListsItsCardsAndTheLargeViewShowsTheirValues) {
    Start("English", false);
    LoginPanel::Ins->baiKeBtn->Click();
    CardBookItem* people = Category(2);
    ASSERT_NE(people, nullptr);
    people->addBtn->Click();
    const int n = CardsOfClass(2);
    ASSERT_EQ(int(people->cardItemList.size()), n);
    EXPECT_EQ(people->addBtnLabel->text, "-");
    // Each open row adds 46 to a base of 41, so three cards would give 179. Closed, the category
    // is 40 high.
    EXPECT_FLOAT_EQ(people->Height(), 46.0f * float(n) + 41);
    // Index 1 is the second row, at two row heights below the origin: 2 * 46 = 92. The class needs
    // at least two cards for this.
    EXPECT_FLOAT_EQ(people->cardItemList[1]->LocalPosition().y, -92);
    // Nothing is seen on a fresh install: every row is unknown.
    SmallItem* row = people->cardItemList[0];
    EXPECT_EQ(row->itemName->text, "???");
    // Clicking an unseen row turns the large card to its back and shows a fixed UI word in place
    // of the description.
    row->Click();
    EXPECT_TRUE(Book().baiKeCard->face.backObj->ActiveSelf());
    EXPECT_EQ(Book().baiKeCard->descText->text, CommonFunc::UIWord(123));
    // The same button closes the category and empties cardItemList, so row must not be used from
    // here on.
    people->addBtn->Click();
    EXPECT_TRUE(people->cardItemList.empty());
    EXPECT_FLOAT_EQ(people->Height(), 40);

    // Badges: the gold box shows 0 gold, a card that cannot be sold shows none.
    struct Case {
        int id;
        bool gold;
        std::string goldText;
    };
    const int unsellable = SpecialCardId::Person;  // settlers are never sold
    for (const Case& c : {Case{SpecialCardId::GoldBox, true, "0"}, Case{unsellable, false, ""}}) {
        auto cfg = CfgMgr::Instance->cardCfgDic.Find(c.id);
        ASSERT_NE(cfg, nullptr);
        // Handing over the config directly shows the face even though nothing has been seen yet;
        // only a click on an unseen row gives the back.
        Book().TouchItem(cfg.get());
        EXPECT_FALSE(Book().baiKeCard->face.backObj->ActiveSelf());
        EXPECT_EQ(Book().baiKeCard->face.goldBg->ActiveSelf(), c.gold) << c.id;
        if (c.gold) {
            EXPECT_EQ(Book().baiKeCard->face.goldText->text, c.goldText);
        }
        EXPECT_EQ(Book().baiKeCard->descText->text, cfg->Desc);
    }
}

TEST_F(BaiKeTest, AnIdeaCardReadsAsASpellInChineseOnly) {
    for (const char* lan : {"Chinese", "English"}) {
        Start(lan, false);
        const int idea = CfgMgr::Instance->ideaCardIdList.front();
        auto cfg = CfgMgr::Instance->cardCfgDic.Find(idea);
        LoginPanel::Ins->baiKeBtn->Click();
        Book().TouchItem(cfg.get());
        const std::string name = Book().baiKeCard->face.nameText->text;
        if (std::string(lan) != "Chinese") {
            EXPECT_EQ(name, cfg->Name);
            continue;
        }
        // The shipped tables name it a spell already: the prefix shows once. A
        // table that gives the bare name still shows it as a spell.
        const std::string spell = "魔咒：";
        EXPECT_EQ(name.rfind(spell, 0), 0u) << name;
        EXPECT_EQ(name.find(spell, spell.size()), std::string::npos) << name;
        CardCfg bare = *cfg;
        bare.Name = name.substr(spell.size());
        Book().TouchItem(&bare);
        EXPECT_EQ(Book().baiKeCard->face.nameText->text, name);
    }
}

TEST_F(BaiKeTest, ALongDescriptionScrollsDownRestsAndComesBack) {
    Start();
    CardInfoPanel& info = *CardInfoPanel::Ins;
    // A copy, so that the edited description does not leak into the shared config row.
    CardCfg longCard = *CfgMgr::Instance->cardCfgDic.Find(1000);
    longCard.Desc = "A long tale.";
    for (int i = 0; i < 12; ++i)
        longCard.Desc += "\nline " + std::to_string(i);
    info.Show(longCard);
    ASSERT_TRUE(info.root->ActiveSelf());
    const float span = info.DescHeight() - info.maskSizeY;
    ASSERT_GT(span, 0);
    // The text moves offsetY in each lineMoveTime. A span of 100 with offsetY 20 and lineMoveTime
    // 0.5 would take 100 / 20 * 0.5 = 2.5 seconds.
    const float down = span / info.offsetY * info.lineMoveTime;
    Frames(1);  // the text is laid out
    Run(info.waitLookTime);
    EXPECT_NEAR(info.DescOffset(), 0, 0.01f);
    // Run rounds to whole frames, so a check in mid-movement allows a small share of the span as
    // error, while the resting points are held to 0.01.
    Run(down / 2);
    EXPECT_NEAR(info.DescOffset(), span / 2, span * 0.02f);
    Run(down / 2 + info.waitLookTime / 2);
    EXPECT_NEAR(info.DescOffset(), span, 0.01f);  // resting at the bottom
    // The first half ends the rest at the bottom and the second is spent moving up. Being half way
    // then fits a return that lasts waitLookTime, unlike the way down, whose time grows with the
    // span.
    Run(info.waitLookTime / 2 + info.waitLookTime / 2);
    EXPECT_NEAR(info.DescOffset(), span / 2, span * 0.05f);  // half way back up
    info.Hide();
    EXPECT_FALSE(info.root->ActiveSelf());
    EXPECT_NEAR(info.DescOffset(), 0, 0.01f);

    // A short description stays put; a card that cannot be sold says so.
    CardCfg shortCard = longCard;
    shortCard.Desc = "Short.";
    shortCard.SellGold = -1;
    // The panel is already hidden here, so this checks that Show leaves it closed while the flag
    // is set. The flag is cleared before the next Show, which must open it.
    YearMeal::Ins->isSellingCards = true;  // while selling, holding a card tells nothing
    info.Show(shortCard);
    EXPECT_FALSE(info.root->ActiveSelf());
    YearMeal::Ins->isSellingCards = false;
    info.Show(shortCard);
    Run(2);
    EXPECT_NEAR(info.DescOffset(), 0, 0.01f);
    EXPECT_TRUE(info.cantSellTips->ActiveSelf());
    EXPECT_FALSE(info.goldValueText->ActiveSelf());
}

TEST_F(BaiKeTest, AtTheLargestTextSizeADescriptionThatNoLongerFitsScrolls) {
    Start();
    CardInfoPanel& info = *CardInfoPanel::Ins;
    const CardCfg& purse = *CfgMgr::Instance->cardCfgDic.Find(SpecialCardId::GoldBox);
    info.Show(purse);
    ASSERT_LE(info.DescHeight(), info.maskSizeY) << "the coin purse's words fit at 100 %";
    info.Hide();

    struct TextSizeBack {
        ~TextSizeBack() { ember::Text::screenScale = 1; }
    } back;
    ember::Text::screenScale = 1.5f;
    info.Show(purse);
    ASSERT_GT(info.DescHeight(), info.maskSizeY);
    Frames(1);
    Run(info.waitLookTime + 1);
    EXPECT_GT(info.DescOffset(), 0.5f) << "the last lines are never shown";
}

}  // namespace
}  // namespace emberdeck::test
