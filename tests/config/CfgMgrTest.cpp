// Loading the whole set of tables: order, indexes, lookups, languages, reloads
// and damaged tables.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "CfgFixture.h"
#include "engine/log/Log.h"
#include "game/core/EventClass.h"

namespace emberdeck {
namespace {

using test::CardRow;
using test::CfgFixture;
using test::Row;
using test::TaskRow;
using test::WordRow;

// Fixture for the table loads. A test writes its tables through data first and only then builds a
// CfgMgr, because the constructor itself runs the load and tables written later are seen only by
// another LoadConfigs. The fixture listens to the finish event, so finished counts completed
// loads: 1 after a good constructor, 2 after a good reload, unchanged after a load that stops on
// an error.
class Loader : public ::testing::Test {
protected:
    void SetUp() override {
        // The log outlives a single test, so it is emptied here; an entry left by an earlier test
        // could otherwise satisfy a Contains check or break the one that expects no errors.
        ember::Log::SetQuiet(true);
        ember::Log::Clear();
        // The event is shared by the whole program. Clearing it before adding keeps the count to
        // this fixture's own handler.
        EventClass::OnFinishLoadCfgs.Clear();
        EventClass::OnFinishLoadCfgs.Add([this] { ++finished; });
    }
    // The handler captures this, and gtest destroys the fixture after each test, so the handler
    // must go before the object it points to does.
    void TearDown() override { EventClass::OnFinishLoadCfgs.Clear(); }

    // A complete store row. Numbers are written as quoted text because the loader refuses a bare
    // number, as the "is not a text" case below shows.
    std::string Shop(int id) {
        return Row({{"ID", std::to_string(id)},
                    {"Price", "1"},
                    {"NormalAmount", "1"},
                    {"FreeAmount", "0"},
                    {"Info", ""}});
    }
    std::string Reward(int id) {
        return Row({{"ID", std::to_string(id)}, {"GotStar", "3"}, {"RewardStone", "5"}});
    }

    CfgFixture data{{"Chinese"}};
    int finished = 0;
};

TEST_F(Loader, IndexesKeepTableOrder) {
    // The ids are out of numeric order on purpose, so an index sorted by id could not pass for one
    // in table order. They also sit on both sides of the limits: 9999 and 20000 next to 10000 and
    // 19999.
    data.WriteLanguage("English", CfgTables::Card,
                       test::Array({CardRow(19999), CardRow(9999), CardRow(10000), CardRow(15000),
                                    CardRow(20000), CardRow(1000)}));
    data.WriteLanguage("English", CfgTables::Task,
                       test::Array({TaskRow(200, 1), TaskRow(101, 2), TaskRow(199, 1),
                                    TaskRow(100, 1), TaskRow(301, 19)}));
    data.WriteLanguage("English", CfgTables::Achieve,
                       test::Array({Row({{"ID", "201"},
                                         {"Title", "b"},
                                         {"Name", "b"},
                                         {"AchieveType", "8"},
                                         {"TargetCard", "0"},
                                         {"AchieveValueList", "1;2;3"}}),
                                    Row({{"ID", "101"},
                                         {"Title", "a"},
                                         {"Name", "a"},
                                         {"AchieveType", "1"},
                                         {"TargetCard", "1000"},
                                         {"AchieveValueList", "1;2;3"}})}));
    CfgMgr cfg(data.resources, LocalLanguage::English);
    EXPECT_EQ(CfgMgr::Instance, &cfg);
    EXPECT_EQ(finished, 1);

    // 9999, 20000 and 1000 are left out while 10000 and 19999 are in, so both ends of the idea
    // range belong to it. The order is that of the rows, not of the ids.
    EXPECT_EQ(cfg.ideaCardIdList, (std::vector<int>{19999, 10000, 15000}));
    // Ids 100 to 199 count as newbie tasks here: 200 and 301 drop out, and the remaining rows keep
    // their order 101, 199, 100.
    EXPECT_EQ(cfg.newbieTaskIdList, (std::vector<int>{101, 199, 100}));
    // The five tasks use the types 1, 2 and 19, which makes three groups. Type 1 holds 200, 199
    // and 100, again in row order.
    ASSERT_EQ(cfg.taskCfgTypesDic.size(), 3u);
    const auto& got = cfg.taskCfgTypesDic.at(TaskType::GotNewCard);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0]->id, 200);
    EXPECT_EQ(got[1]->id, 199);
    EXPECT_EQ(got[2]->id, 100);
    EXPECT_EQ(cfg.taskCfgTypesDic.at(TaskType::PlantGrapeOnSoil)[0]->id, 301);
    ASSERT_EQ(cfg.achieveCfgList.size(), 2u);
    EXPECT_EQ(cfg.achieveCfgList[0]->id, 201);
    EXPECT_EQ(cfg.achieveCfgList[1]->id, 101);

    // Walking the dictionary itself must also give the rows in table order, which a container
    // sorted by key or hashed would not.
    std::vector<int> order;
    for (const auto& [id, card] : cfg.cardCfgDic)
        order.push_back(id);
    EXPECT_EQ(order, (std::vector<int>{19999, 9999, 10000, 15000, 20000, 1000}));
}

TEST_F(Loader, GetYieldsNoneForMissingIdWrongTypeAndUnknownTable) {
    data.WriteLanguage("English", CfgTables::Card, test::Array({CardRow(1000)}));
    CfgMgr cfg(data.resources, LocalLanguage::English);
    EXPECT_TRUE(cfg.Get<CardCfg>(CfgType::Card, 1000));
    // Asking for the base type works for a record of any table; asking for a different concrete
    // type, as with TaskCfg below, yields none even though the id exists.
    EXPECT_TRUE(cfg.Get<BaseCfg>(CfgType::Card, 1000));
    EXPECT_FALSE(cfg.Get<CardCfg>(CfgType::Card, 1001));
    EXPECT_FALSE(cfg.Get<TaskCfg>(CfgType::Card, 1000));
    // Values cast from outside the known tables, one too high and one negative, must give none
    // instead of reaching past the tables.
    EXPECT_FALSE(cfg.Get<CardCfg>(static_cast<CfgType>(21), 1000));
    EXPECT_FALSE(cfg.Get<CardCfg>(static_cast<CfgType>(-1), 1000));
}

TEST_F(Loader, PathsFollowTheLanguage) {
    EXPECT_EQ(CfgMgr::LanguageCfgPath(LocalLanguage::Chinese, CfgTables::Card),
              "Cfg/Language/Chinese/卡牌基础配置表");
    EXPECT_EQ(CfgMgr::CfgPath(CfgTables::Store), "Cfg/商店配置表");
    EXPECT_EQ(LocalLanguageName(static_cast<LocalLanguage>(5)), "Japanese");
    // A value without a name is turned into its decimal text, so a message about an unknown
    // language still shows which value it was.
    EXPECT_EQ(LocalLanguageName(static_cast<LocalLanguage>(7)), "7");
    EXPECT_EQ(LocalLanguageName(static_cast<LocalLanguage>(-2)), "-2");

    data.WriteShared(CfgTables::Store, test::Array({Shop(100)}));
    // Both languages get the same id with different words, so the word found below proves which
    // folder was read. The store table is shared and has to load whatever the language.
    data.WriteLanguage("English", CfgTables::UIWord, test::Array({WordRow(1, "Gold")}));
    data.WriteLanguage("Chinese", CfgTables::UIWord, test::Array({WordRow(1, "金币")}));
    CfgMgr cfg(data.resources, LocalLanguage::Chinese);
    EXPECT_EQ(cfg.LoadedLanguage(), LocalLanguage::Chinese);
    EXPECT_EQ(cfg.uiWordCfgDic.Find(1)->Word, "金币");
    EXPECT_TRUE(cfg.storeCfgDic.Find(100));
}

// A language without a folder would leave the game without cards: English is read.
TEST_F(Loader, MissingLanguageFolderFallsBackToEnglish) {
    data.WriteLanguage("English", CfgTables::UIWord, test::Array({WordRow(1, "Gold")}));
    for (int value : {2, 7}) {
        ember::Log::Clear();
        CfgMgr cfg(data.resources, static_cast<LocalLanguage>(value));
        // The fallback is logged but is not a load error, and LoadedLanguage reports what was
        // actually read, not what was asked for.
        EXPECT_EQ(cfg.LastError(), "");
        EXPECT_EQ(cfg.LoadedLanguage(), LocalLanguage::English);
        EXPECT_EQ(cfg.uiWordCfgDic.Find(1)->Word, "Gold");
        EXPECT_TRUE(ember::Log::Contains("no tables for the language " +
                                         LocalLanguageName(static_cast<LocalLanguage>(value))));
    }
}

TEST_F(Loader, ReloadReplacesRecordsWhileHeldOnesStayValid) {
    data.WriteLanguage("English", CfgTables::Card, test::Array({CardRow(1000, "Villager")}));
    data.WriteLanguage("Chinese", CfgTables::Card, test::Array({CardRow(1000, "村民")}));
    CfgMgr cfg(data.resources, LocalLanguage::English);
    // Shared ownership keeps this record alive after the reload drops it from the table.
    std::shared_ptr<const CardCfg> held = cfg.Get<CardCfg>(CfgType::Card, 1000);

    ASSERT_TRUE(cfg.LoadConfigs(LocalLanguage::Chinese));
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(cfg.Get<CardCfg>(CfgType::Card, 1000)->Name, "村民");
    EXPECT_EQ(held->Name, "Villager");
    // This compares pointers: a reload makes new records and never rewrites old ones in place, so
    // a holder goes on seeing the old values until it asks again.
    EXPECT_NE(held, cfg.Get<CardCfg>(CfgType::Card, 1000));

    // Choosing the language already in use still reloads and tells the labels.
    ASSERT_TRUE(cfg.LoadConfigs(LocalLanguage::Chinese));
    EXPECT_EQ(finished, 3);
}

TEST_F(Loader, EmptyTableIsNoError) {
    CfgMgr cfg(data.resources, LocalLanguage::English);
    EXPECT_EQ(cfg.LastError(), "");
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(ember::Log::Errors().empty());
}

// A damaged table stops the load there: earlier tables are read, it stays empty,
// later ones are not touched, no indexes and no event.
TEST_F(Loader, DamagedTableStopsTheLoad) {
    data.WriteShared(CfgTables::ManLowMade, test::Array({Row({{"ID", "1"},
                                                              {"NeedPerson", "1"},
                                                              {"Borrow", "4000"},
                                                              {"OutCardPool", "4000%1"},
                                                              {"OutAmount", "3"},
                                                              {"OutSpaceTime", "5"}})}));
    // Row 100 is sound and the damage comes after it, on the third line. In {"ID": "101",,} the
    // second comma is character 14, the position expected in the log below.
    data.WriteShared(CfgTables::Store, "[\n" + Shop(100) + ",\n{\"ID\": \"101\",,}\n]");
    data.WriteShared(CfgTables::AchieveReward, test::Array({Reward(1)}));
    data.WriteLanguage("English", CfgTables::Card, test::Array({CardRow(10000)}));

    CfgMgr cfg(data.resources, LocalLanguage::English);
    EXPECT_FALSE(cfg.LastError().empty());
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(cfg.manLowMadeCfgDic.size(), 1u);
    // The sound row 100 is not kept either: a table is taken whole or not at all.
    EXPECT_TRUE(cfg.storeCfgDic.empty());
    EXPECT_TRUE(cfg.achieveRewardDic.empty());
    EXPECT_TRUE(cfg.cardCfgDic.empty());
    EXPECT_TRUE(cfg.ideaCardIdList.empty());
    // The file and the parser's position are in the log.
    EXPECT_TRUE(ember::Log::Contains("商店配置表.json"));
    EXPECT_TRUE(ember::Log::Contains("line 3, column 14"));
}

TEST_F(Loader, FailedReloadKeepsLaterTablesOfThePreviousLoad) {
    data.WriteShared(CfgTables::Store, test::Array({Shop(100)}));
    data.WriteShared(CfgTables::AchieveReward, test::Array({Reward(1)}));
    data.WriteLanguage("English", CfgTables::Card, test::Array({CardRow(10000)}));
    CfgMgr cfg(data.resources, LocalLanguage::English);
    ASSERT_EQ(finished, 1);
    auto held = cfg.Get<StoreCfg>(CfgType::Store, 100);

    data.WriteShared(CfgTables::Store, "[{\"ID\": \"100\"}]");  // keys missing
    // Card 10001 is there to be missed: if the load went on past the damaged store table, it would
    // replace 10000 in the table and in the idea index.
    data.WriteLanguage("English", CfgTables::Card, test::Array({CardRow(10001)}));
    EXPECT_FALSE(cfg.LoadConfigs(LocalLanguage::English));
    EXPECT_EQ(finished, 1);
    // The table that failed ends up empty instead of keeping its previous rows, while the tables
    // after it still hold the earlier load. The record in held survives through its own reference.
    EXPECT_TRUE(cfg.storeCfgDic.empty());
    EXPECT_EQ(cfg.achieveRewardDic.size(), 1u);
    EXPECT_TRUE(cfg.cardCfgDic.ContainsKey(10000));
    EXPECT_EQ(cfg.ideaCardIdList, std::vector<int>{10000});
    EXPECT_EQ(held->id, 100);
    EXPECT_TRUE(ember::Log::Contains("\"Price\" is missing"));
}

TEST_F(Loader, EveryKindOfDamageIsReported) {
    struct Case {
        std::string text;    // the store table's content; empty: the file is removed
        std::string logged;  // a part of the logged error
    };
    // The cases go from the outside in: no file, broken JSON, a wrong top level, a number too
    // large, then faults of single records. Faults inside a record are reported with its index,
    // counted from 0, and its ID where that could be read.
    const std::vector<Case> cases = {
        {"", "is missing"},
        {"[", "line 1, column 2"},
        {"{}", "not a JSON array"},
        {"[{\"ID\": 3E3633}]", "number overflow"},
        {"[1]", "record 0 is not a JSON object"},
        {"[" + Shop(100) + "," + Shop(100) + "]", "the ID 100 occurs twice"},
        {"[{\"ID\": 100, \"Price\": \"1\", \"NormalAmount\": \"1\", \"FreeAmount\": \"0\", "
         "\"Info\": \"\"}]",
         "\"ID\" is not a text"},
        {test::Array({Row({{"ID", "100"},
                           {"Price", "one"},
                           {"NormalAmount", "1"},
                           {"FreeAmount", "0"},
                           {"Info", ""}})}),
         "record 0 (ID 100): \"Price\": \"one\" is not a number"},
        {"\xEF\xBB\xBF[]", ""},  // a byte-order mark is fine
    };
    for (const Case& c : cases) {
        ember::Log::Clear();
        if (c.text.empty())
            data.RemoveShared(CfgTables::Store);
        else
            data.WriteShared(CfgTables::Store, c.text);
        CfgMgr cfg(data.resources, LocalLanguage::English);
        // An empty logged text marks input that must load without an error, so the checks for a
        // failure are skipped.
        if (c.logged.empty()) {
            EXPECT_EQ(cfg.LastError(), "") << c.text;
            continue;
        }
        EXPECT_NE(cfg.LastError().find(c.logged), std::string::npos) << cfg.LastError();
        EXPECT_NE(cfg.LastError().find("商店配置表"), std::string::npos) << cfg.LastError();
        EXPECT_TRUE(ember::Log::Contains(c.logged)) << c.text;
        EXPECT_TRUE(cfg.storeCfgDic.empty());
        EXPECT_TRUE(cfg.monsterDoorCfgDic.empty());
    }
}

// Something other than a file where a table belongs is named for what it is, at
// once: a FIFO nobody writes to must not hold the start, nor a device that never
// ends (a link to /dev/zero) fill the memory.
TEST_F(Loader, AFifoOrADeviceInPlaceOfATableIsNamedAndNeverRead) {
    const std::filesystem::path table =
        data.Dir() / "Cfg" / (std::string(CfgTables::Store) + ".json");
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"the table is a FIFO, not a file", [&] { ASSERT_EQ(mkfifo(table.c_str(), 0600), 0); }},
        {"the table is a device, not a file",
         [&] { std::filesystem::create_symlink("/dev/zero", table); }},
    };
    for (const Case& c : cases) {
        // Neither mkfifo nor create_symlink replaces an existing path, so the previous entry has
        // to go first. Removing a link takes away the link, not the device behind it.
        std::filesystem::remove(table);
        c.make();
        CfgMgr cfg(data.resources, LocalLanguage::English);
        EXPECT_NE(cfg.LastError().find(std::string(CfgTables::Store) + ": " + c.what),
                  std::string::npos)
            << cfg.LastError();
    }
}

TEST_F(Loader, InstanceIsClearedByItsOwnManagerOnly) {
    {
        CfgMgr first(data.resources, LocalLanguage::English);
        {
            CfgMgr second(data.resources, LocalLanguage::English);
            EXPECT_EQ(CfgMgr::Instance, &second);
        }
        // The newer manager took over Instance when it was built, and its end sets the pointer to
        // null instead of handing it back, although first is still alive here.
        EXPECT_EQ(CfgMgr::Instance, nullptr);
    }
    EXPECT_EQ(CfgMgr::Instance, nullptr);
}

}  // namespace
}  // namespace emberdeck
