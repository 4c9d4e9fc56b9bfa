// Reading each record type from its table row: key order, defaults, the card
// table's per-record fault handling and the store's offer kinds.
#include <gtest/gtest.h>

#include <array>

#include "CfgFixture.h"
#include "engine/log/Log.h"

namespace emberdeck {
namespace {

using test::CardRow;
using test::CfgFixture;
using test::Row;

// Writes small tables through the fixture, builds a CfgMgr from them and compares the typed
// records it holds. Each test must write its tables before it calls Load, since the manager reads
// them while it is constructed. Load expects an empty LastError, yet faults inside single card
// rows or offers pass it and show up only in the log. The log is shared by the whole process, so
// SetUp clears it and a test can then compare the complete error list.
class Records : public ::testing::Test {
protected:
    void SetUp() override {
        ember::Log::SetQuiet(true);
        ember::Log::Clear();
    }
    // Loads the fixture and expects a clean load.
    CfgMgr& Load() {
        mgr = std::make_unique<CfgMgr>(data.resources, LocalLanguage::English);
        // This stays empty even when card rows are damaged: the fault test below comes through
        // here with four errors in the log.
        EXPECT_EQ(mgr->LastError(), "");
        return *mgr;
    }
    // Declared before mgr and so destroyed after it, which keeps the resources alive for as long
    // as the manager built from them.
    CfgFixture data;
    std::unique_ptr<CfgMgr> mgr;
};

TEST_F(Records, CardFields) {
    // The wolf's whole numbers all differ, so a value read from the wrong key would be noticed.
    // Its extra key "Unlisted" must be passed over without an error, which the empty log at the
    // end confirms.
    data.WriteLanguage("English", CfgTables::Card,
                       test::Array({Row({{"ID", "8005"},
                                         {"IsCanStack", "1"},
                                         {"Priority", "4"},
                                         {"Name", "Wolf"},
                                         {"Class", "6"},
                                         {"SellGold", "3"},
                                         {"ProvideFood", "2"},
                                         {"CostFood", "1"},
                                         {"Blood", "12"},
                                         {"AttackSpeed", "1.5"},
                                         {"DamageRange", "2,5"},
                                         {"HitPercent", "75.5"},
                                         {"Desc", "Grey.\\nHungry."},
                                         {"Unlisted", "ignored"}}),
                                    CardRow(2000, "Grape", "0"), CardRow(3000, "Hut", "1,2,3"),
                                    Row({{"ID", "4000"},
                                         {"IsCanStack", "2"},
                                         {"Priority", "0"},
                                         {"Name", "Wood"},
                                         {"Class", "1"},
                                         {"SellGold", "1"},
                                         {"ProvideFood", "0"},
                                         {"CostFood", "0"},
                                         {"Blood", "0"},
                                         {"AttackSpeed", "0"},
                                         {"DamageRange", "0"},
                                         {"HitPercent", "0"},
                                         {"Desc", ""}})}));
    CfgMgr& cfg = Load();
    auto wolf = cfg.Get<CardCfg>(CfgType::Card, 8005);
    ASSERT_TRUE(wolf);
    // The row has no key for the card type; the loader works it out, giving Monster for 8005 here
    // and Food for 2000 below.
    EXPECT_EQ(wolf->cardType, CardType::Monster);
    EXPECT_TRUE(wolf->IsCanStack);
    EXPECT_EQ(wolf->Priority, 4);
    EXPECT_EQ(wolf->Name, "Wolf");
    EXPECT_EQ(wolf->Class, 6);
    EXPECT_EQ(wolf->SellGold, 3);
    EXPECT_EQ(wolf->ProvideFood, 2);
    EXPECT_EQ(wolf->CostFood, 1);
    EXPECT_EQ(wolf->Blood, 12);
    EXPECT_FLOAT_EQ(wolf->AttackSpeed, 1.5f);
    ASSERT_TRUE(wolf->DamageRange);
    EXPECT_EQ(*wolf->DamageRange, (std::array<int, 2>{2, 5}));
    EXPECT_FLOAT_EQ(wolf->HitPercent, 75.5f);
    // Line breaks in a description are converted while loading, so the record already holds the
    // real break.
    EXPECT_EQ(wolf->Desc, "Grey.\nHungry.");

    auto grape = cfg.Get<CardCfg>(CfgType::Card, 2000);
    EXPECT_EQ(grape->cardType, CardType::Food);
    // A range of "0" means the card has none, so the optional stays empty instead of holding {0,
    // 0}.
    EXPECT_FALSE(grape->DamageRange);
    // Numbers after the second are dropped: "1,2,3" becomes {1, 2} and logs no fault.
    EXPECT_EQ(*cfg.Get<CardCfg>(CfgType::Card, 3000)->DamageRange, (std::array<int, 2>{1, 2}));
    EXPECT_FALSE(cfg.Get<CardCfg>(CfgType::Card, 4000)->IsCanStack);  // "2" is not true
    EXPECT_TRUE(ember::Log::Errors().empty());
}

// A fault inside a card row keeps the card with what was read before it.
TEST_F(Records, CardFaultKeepsRecordWithFieldsReadSoFar) {
    // Each damaged row breaks at a different key: a range with one number, a priority that is no
    // number, an id that is no number, and a key that is absent. The last row is sound and shows
    // that loading goes on after the faults.
    data.WriteLanguage(
        "English", CfgTables::Card,
        test::Array(
            {CardRow(1002, "Hunter", "5", "never read"),
             Row({{"ID", "1003"}, {"IsCanStack", "1"}, {"Priority", "x"}}),
             Row({{"ID", "oops"}, {"Name", "lost"}}),
             Row({{"ID", "1004"}, {"IsCanStack", "1"}, {"Priority", "2"}, {"Name", "Cook"}}),
             CardRow(1005)}));
    CfgMgr& cfg = Load();
    // Five rows give five records; a fault costs a card its remaining fields, not its place in the
    // table.
    ASSERT_EQ(cfg.cardCfgDic.size(), 5u);

    auto hunter = cfg.Get<CardCfg>(CfgType::Card, 1002);
    ASSERT_TRUE(hunter && hunter->DamageRange);
    // The first number is stored before the second is found missing, so "5" leaves {5, 0}.
    EXPECT_EQ(*hunter->DamageRange, (std::array<int, 2>{5, 0}));
    EXPECT_EQ(hunter->HitPercent, 0);
    // The row does have a description, but it is read after DamageRange, where reading stopped.
    // Name comes earlier in the reading order and is kept.
    EXPECT_EQ(hunter->Desc, "");
    EXPECT_EQ(hunter->Name, "Hunter");

    auto bad = cfg.Get<CardCfg>(CfgType::Card, 1003);
    ASSERT_TRUE(bad);
    // IsCanStack is read before the faulty Priority, so its value survives.
    EXPECT_TRUE(bad->IsCanStack);
    EXPECT_EQ(bad->Name, "");

    auto zero = cfg.Get<CardCfg>(CfgType::Card, 0);  // the id itself failed
    ASSERT_TRUE(zero);
    // The id is read first, so when it fails even the name given in the row is not taken, and the
    // record keeps the default id 0.
    EXPECT_EQ(zero->Name, "");

    auto cook = cfg.Get<CardCfg>(CfgType::Card, 1004);  // missing key "Class"
    EXPECT_EQ(cook->Name, "Cook");
    EXPECT_EQ(cook->Priority, 2);
    // A missing key stops the row just as a bad value does and leaves the field at its default.
    EXPECT_EQ(cook->Class, 0);

    // Each line keeps "异常：" and the id first, then says where: file, record and key.
    const auto errors = ember::Log::Errors();
    ASSERT_EQ(errors.size(), 4u);
    // One entry per faulty row, in row order. For the third the two ids differ: the line opens
    // with the record's id, still 0, while the place quotes the raw text "oops".
    const std::vector<std::array<const char*, 3>> expected = {
        {"异常：1002 (", "record 0 (ID 1002)", "\"DamageRange\""},
        {"异常：1003 (", "record 1 (ID 1003)", "\"Priority\""},
        {"异常：0 (", "record 2 (ID oops)", "\"ID\""},
        {"异常：1004 (", "record 3 (ID 1004)", "\"Class\""}};
    for (size_t i = 0; i < expected.size(); ++i) {
        const std::string& line = errors[i];
        // Searching backwards from position 0 can match only at the start, so this checks the
        // prefix.
        EXPECT_EQ(line.rfind(expected[i][0], 0), 0u) << line;
        EXPECT_NE(line.find("卡牌基础配置表"), std::string::npos) << line;
        EXPECT_NE(line.find(expected[i][1]), std::string::npos) << line;
        EXPECT_NE(line.find(expected[i][2]), std::string::npos) << line;
    }
}

TEST_F(Records, StoreOfferKinds) {
    // The offers are alike except for the id, so any difference in buyType comes from the id
    // alone.
    auto offer = [](int id) {
        return Row({{"ID", std::to_string(id)},
                    {"Price", "0.99"},
                    {"NormalAmount", "10"},
                    {"FreeAmount", "2"},
                    {"Info", "info"}});
    };
    data.WriteShared(CfgTables::Store, test::Array({offer(104), offer(105), offer(106)}));
    CfgMgr& cfg = Load();
    auto a = cfg.Get<StoreCfg>(CfgType::Store, 104);
    EXPECT_EQ(a->buyType, StoreBuyType::OnlyBuyStone);
    EXPECT_FLOAT_EQ(a->MoneyPrice, 0.99f);
    EXPECT_EQ(a->NormalAmount, 10);
    EXPECT_EQ(a->FreeAmount, 2);
    EXPECT_EQ(a->Info, "info");
    EXPECT_EQ(cfg.Get<StoreCfg>(CfgType::Store, 105)->buyType, StoreBuyType::DisableAD);
    // An offer that is not the advert one ends up as OnlyBuyStone; the record is kept even though
    // the load logs an error.
    EXPECT_EQ(cfg.Get<StoreCfg>(CfgType::Store, 106)->buyType, StoreBuyType::OnlyBuyStone);
    // Comparing the whole list proves that three offers log just one line, and Load has already
    // shown that this line does not count as a failed load.
    EXPECT_EQ(ember::Log::Errors(), std::vector<std::string>{"错误：商店配置表异常!"});
}

TEST_F(Records, ListFieldsOfEveryTable) {
    // The columns use different separators: children are written as id, "x", amount and joined by
    // "+", while parents are plain ids joined by "%".
    data.WriteShared(CfgTables::CardTree, test::Array({Row({{"ID", "3002"},
                                                            {"ChildCardsIdList", "4000x2+4001x1"},
                                                            {"ParentCardsIdList", "None"}}),
                                                       Row({{"ID", "4001"},
                                                            {"ChildCardsIdList", "0"},
                                                            {"ParentCardsIdList", "3002%3001"}})}));
    data.WriteShared(CfgTables::ManHighMade, test::Array({Row({{"ID", "1"},
                                                               {"NeedPerson", "2"},
                                                               {"BorrowList", "3002x1"},
                                                               {"OutCardPool", "1%1"},
                                                               {"OutAmount", "1"},
                                                               {"OutSpaceTime", "10.5"}})}));
    data.WriteShared(
        CfgTables::CombineDestroyNew,
        test::Array({Row({{"ID", "1"}, {"CardList", "8005,1000"}, {"NewCard", "1000%1"}})}));
    // This table is written for one language, unlike the shared ones above, so it has to match the
    // language that Load passes to the manager.
    data.WriteLanguage("English", CfgTables::Achieve,
                       test::Array({Row({{"ID", "101"},
                                         {"Title", "Grower"},
                                         {"Name", "Have {0} grapes"},
                                         {"AchieveType", "1"},
                                         {"TargetCard", "2000"},
                                         {"AchieveValueList", "1;5;10"}})}));
    CfgMgr& cfg = Load();
    auto house = cfg.Get<CardTreeCfg>(CfgType::CardTree, 3002);
    EXPECT_EQ(house->ChildCardsIdList, (std::vector<CardAmount>{{4000, 2}, {4001, 1}}));
    // The word "None" stands for an empty parent list and is not parsed as a number.
    EXPECT_TRUE(house->ParentCardsIdList.empty());
    auto wood = cfg.Get<CardTreeCfg>(CfgType::CardTree, 4001);
    // In an amount list a lone "0" means no entries, not a card with id 0.
    EXPECT_TRUE(wood->ChildCardsIdList.empty());
    // Plain id lists keep the order of the text; 3002 stays ahead of 3001.
    EXPECT_EQ(wood->ParentCardsIdList, (std::vector<int>{3002, 3001}));

    auto baby = cfg.Get<ManHighMadeCfg>(CfgType::ManHighMade, 1);
    EXPECT_EQ(baby->NeedPerson, 2);
    EXPECT_EQ(baby->BorrowList, (std::vector<CardAmount>{{3002, 1}}));
    // This column splits id and amount at "%", where BorrowList in the same row uses "x".
    EXPECT_EQ(baby->OutCardPool, (std::vector<CardAmount>{{1, 1}}));
    EXPECT_FLOAT_EQ(baby->OutSpaceTime, 10.5f);

    // The order of the text is kept here too: 8005 is not sorted behind 1000.
    EXPECT_EQ(cfg.Get<CombineDestroyNewCfg>(CfgType::CombineDestroyNew, 1)->CardList,
              (std::vector<int>{8005, 1000}));
    auto achieve = cfg.achieveCfgDic.Find(101);
    EXPECT_EQ(achieve->achieveType, AchieveType::OnlineHaveIdCard);
    EXPECT_EQ(achieve->AchieveValueList, (std::vector<int>{1, 5, 10}));
}

}  // namespace
}  // namespace emberdeck
