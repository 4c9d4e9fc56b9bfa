// The store's offers and the purchase exchange with the payment service: what is
// shown, what is credited, and that a host answer can never credit more than the
// purchase the player asked for.
#include <gtest/gtest.h>

#include "../config/CfgFixture.h"
#include "PlatformFixture.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "game/kit/Button.h"
#include "game/rules/platform/AllSdkManager.h"
#include "game/save/LocalDataMgr.h"
#include "game/view/platform/StoreItem.h"
#include "game/view/platform/StorePanel.h"

namespace emberdeck::test {
namespace {

std::string Offer(int id, const char* price, int stones, int bonus) {
    return Row({{"ID", std::to_string(id)},
                {"Price", price},
                {"NormalAmount", std::to_string(stones)},
                {"FreeAmount", std::to_string(bonus)},
                {"Info", "offer"}});
}

class Store : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        StoreRows({Offer(100, "0.99", 100, 15), Offer(101, "9", 50, 0), Offer(105, "3.99", 50, 0)});
        Start();
        StorePanel::Ins->Show();
        TakeCalls();
    }
    StoreItem& Item(int i) { return *StorePanel::Ins->items.at(i); }
    void Buy(int i) { Item(i).buyBtn->Click(); }
    void Pay(const std::string& answer) {
        host.Answer("OnPayCallback", answer);
        Frames(2);
    }
};

TEST_F(Store, OffersShowTheirStonesBonusAndPrice) {
    struct Case {
        int slot;
        const char* price;
        const char* stones;
        bool bonus;
        const char* bonusStones;
        const char* percent;
    };
    const Case cases[] = {{0, "0.99", "+100", true, "+15", "15%"},
                          {1, "9.00", "+50", false, "", ""}};
    for (const Case& c : cases) {
        StoreItem& item = Item(c.slot);
        EXPECT_EQ(item.priceText->text, c.price);
        EXPECT_EQ(item.normalAmountText->text, c.stones);
        EXPECT_EQ(item.freeTipsObj->ActiveSelf(), c.bonus);
        EXPECT_EQ(item.freeAmountText->Parent()->ActiveSelf(), c.bonus);
        if (c.bonus) {
            EXPECT_EQ(item.freeAmountText->text, c.bonusStones);
            EXPECT_EQ(item.freePercentText->text, c.percent);
        }
        EXPECT_TRUE(item.moneyTypeObj->ActiveSelf());
        EXPECT_FALSE(item.stoneTypeObj->ActiveSelf());
        EXPECT_EQ(item.iconImage->sprite, "GoodsItem/" + std::to_string(item.storeCfg->id));
    }
    // Three records, three offers; the slots left over stay hidden.
    EXPECT_FALSE(Item(3).ActiveSelf());
}

TEST_F(Store, AStonePackCreditsItsStonesAndBonusOnceThePaymentServiceSaysSo) {
    Buy(0);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"GpPayment.StartPay(\"099ms\")"}));
    EXPECT_EQ(Stones(), 0);  // nothing before the answer
    Pay("099ms");
    EXPECT_EQ(Stones(), 115);
    EXPECT_EQ(StorePanel::Ins->magicStoneText->text, "115");
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Firebase.SendEvent(\"BuyItem099\")",
                                                     "AdjustAnalytics.SendEvent(\"by099a\")"}));
    EXPECT_TRUE(ember::Log::InfoContains("========OnPayCallback=====success======="));
    // A second success for the same purchase sends its analytics and credits nothing.
    Pay("099ms");
    EXPECT_EQ(Stones(), 115);
    EXPECT_EQ(TakeCalls().size(), 2u);
}

TEST_F(Store, AFailedPurchaseOnlyLogsAndALaterSuccessCreditsWhatWasAskedFor) {
    Buy(1);
    Pay("");
    EXPECT_EQ(Stones(), 0);
    EXPECT_TRUE(ember::Log::Contains("购买商品失败"));
    EXPECT_TRUE(ember::Log::InfoContains("========OnPayCallback=====fail======="));
    // The host names another product: the item granted is still the pending one.
    Pay("399ms");
    EXPECT_EQ(Stones(), 50);
}

TEST_F(Store, OddHostAnswersNeverCrashAndNeverCreditMoreThanThePendingPurchase) {
    const std::string huge(1 << 20, 'x');
    std::string binary = "\xff\xfe";
    binary += std::string("\0\n\"\\ \xe2\x82", 8);
    for (const std::string& answer : {huge, binary, std::string("noads"), std::string("099ms")}) {
        Pay(answer);  // nothing pending
        host.Answer("OnRewardCallbackFromJava", answer);
        host.Answer(answer, answer);  // no such method
        Frames(2);
    }
    EXPECT_EQ(Stones(), 0);
    EXPECT_FALSE(LocalDataMgr::Ins->IsDisableAD());
    // An unknown product is logged by name (shortened) and reported as it is, empty.
    EXPECT_TRUE(ember::Log::Contains("========Firebase内购商品xxxx"));
    EXPECT_TRUE(ember::Log::Contains("========Adjust内购商品xxxx"));
    EXPECT_TRUE(ember::Log::Contains("(1048576 bytes)"));
    EXPECT_TRUE(ember::Log::Contains("host: the game has no method"));

    Buy(0);
    Pay(huge);
    Pay(huge);
    EXPECT_EQ(Stones(), 115);
}

TEST_F(Store, TheRemovalOfAdsIsSoldOnceAndBringsItsStones) {
    ASSERT_NE(Item(2).notBuyObj, nullptr);
    EXPECT_TRUE(Item(2).notBuyObj->ActiveSelf());
    EXPECT_FALSE(Item(2).hasBuyObj->ActiveSelf());
    Buy(2);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"GpPayment.StartPay(\"noads\")"}));
    Pay("noads");
    EXPECT_TRUE(LocalDataMgr::Ins->IsDisableAD());
    EXPECT_EQ(Stones(), 50);
    EXPECT_TRUE(Item(2).hasBuyObj->ActiveSelf());
    EXPECT_FALSE(Item(2).notBuyObj->ActiveSelf());
    const auto calls = TakeCalls();
    ASSERT_EQ(calls.size(), 4u);  // the product's two events, then the removal's
    EXPECT_EQ(calls[1], "AdjustAnalytics.SendEvent(\"q7m2ka\")");
    EXPECT_EQ(calls[3], "Firebase.SendEvent(\"StoreBuyNoAD\")");
    Item(2).OnClickBuyBtn();  // refused before the payment service is asked
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(Store, AnItemThePaymentServiceDoesNotSellFailsAtOnce) {
    int failed = 0, credited = 0;
    AllSdkManager::Ins->BuyItem([&](int) { ++credited; }, [&] { ++failed; }, 1, 107);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(AllSdkManager::Ins->buyItemCfgID, 0);
    Pay("099ms");
    EXPECT_EQ(credited, 0);
    EXPECT_TRUE(ember::Log::Contains("错误：商店商品107没有内购商品"));
}

}  // namespace
}  // namespace emberdeck::test
