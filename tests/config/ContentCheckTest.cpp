// The content check on a copy of the shipped tables with one fault put in: the
// fault must come out as a problem naming its table, record and field.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/log/Log.h"
#include "engine/res/Resources.h"
#include "engine/store/TempFolder.h"
#include "game/config/CfgTables.h"
#include "game/config/ContentCheck.h"

namespace emberdeck {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Drives CheckContent over faulty table folders: a test edits a private copy through a fixture,
// has the folder checked and looks for message fragments among the problems found. Problems are
// compared as text with a baseline taken once for the suite from an unedited copy, so a finding
// the shipped tables already have cannot meet an expectation. Edits go to disk at once and have to
// come before the check that should see them. The last two tests run the built program on the copy
// instead and read its exit status and output. The names below are the folder names under
// Cfg/Language.
const char* const kLanguages[] = {"English", "Chinese", "French", "Arabic", "Spanish", "Japanese"};

// Two problems with the same text become one entry here, so the callers compare which problems
// exist, not how often they occur.
std::set<std::string> Lines(const std::vector<ContentProblem>& problems) {
    std::set<std::string> out;
    for (const ContentProblem& p : problems)
        out.insert(p.ToString());
    return out;
}

// A private copy of the shipped tables for one test.
class ShippedCopy {
public:
    // Cfg alone is copied; a test that needs the pictures has to copy Art into the folder itself.
    ShippedCopy() {
        dir_ = ember::TempFolder::MakeUnique("ember_content");
        fs::copy(fs::path(EMBER_DATA_DIR) / "Cfg", dir_ / "Cfg", fs::copy_options::recursive);
    }
    ~ShippedCopy() {
        // With an error code a failed removal is ignored; the throwing overload would end the
        // whole test program, because an exception may not leave a destructor.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    fs::path SharedFile(const std::string& table) const { return dir_ / "Cfg" / (table + ".json"); }
    fs::path LanguageFile(const std::string& lan, const std::string& table) const {
        return dir_ / "Cfg" / "Language" / lan / (table + ".json");
    }
    // Parses the whole file, lets the callback change it in place and writes it back. Array order
    // is kept, so record positions such as "record 0 (ID 1)" in the messages still hold. A file
    // that is not valid JSON throws in the parse, before the output stream has truncated it.
    void Edit(const fs::path& file, const std::function<void(Json&)>& edit) {
        Json table = Json::parse(std::ifstream(file));
        edit(table);
        // The temporary stream closes at the end of this statement, so the next Edit or Check
        // reads the complete file.
        std::ofstream(file) << table.dump(1);
    }
    void EditShared(const std::string& table, const std::function<void(Json&)>& edit) {
        Edit(SharedFile(table), edit);
    }
    void EditLanguage(const std::string& lan, const std::string& table,
                      const std::function<void(Json&)>& edit) {
        Edit(LanguageFile(lan, table), edit);
    }
    // Giving all six languages the same change keeps their tables in agreement; a change in one
    // alone could also be reported as a difference from English. The callback runs once per
    // language on a freshly parsed table, so it must not depend on being called a single time.
    void EditEveryLanguage(const std::string& table, const std::function<void(Json&)>& edit) {
        for (const char* lan : kLanguages)
            EditLanguage(lan, table, edit);
    }
    // Builds a new Resources on the folder at each call, which lets one test edit, check, repair
    // and check again.
    std::vector<ContentProblem> Check() const {
        ember::Resources resources(dir_.string());
        return CheckContent(resources);
    }
    fs::path Dir() const { return dir_; }

private:
    fs::path dir_;
};

// Returns a reference into the table, so assigning through it changes what Edit writes back. Ids
// are compared as JSON strings: a numeric 18 would not match "18". A missing id throws, which
// fails the test at the edit instead of leaving the table silently unchanged.
Json& Record(Json& table, const std::string& id) {
    for (Json& r : table)
        if (r["ID"] == id)
            return r;
    throw std::runtime_error("no record " + id);
}

// Unlike Record, this accepts an id that is not there and changes nothing; the test then fails
// later, when the expected problem does not appear.
void Remove(Json& table, const std::string& id) {
    for (auto it = table.begin(); it != table.end(); ++it)
        if ((*it)["ID"] == id) {
            // Erasing invalidates the iterator, so the loop has to be left right here; of several
            // records with the same id the first one goes.
            table.erase(it);
            return;
        }
}

class ContentCheckTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ember::Log::SetQuiet(true);
        // The temporary copy lives until the end of this full expression, so its folder still
        // exists while Check reads it and is gone once the lines are stored.
        baseline_ = new std::set<std::string>(Lines(ShippedCopy().Check()));
    }
    static void TearDownTestSuite() {
        delete baseline_;
        baseline_ = nullptr;
    }
    // The problems the fault added to those the shipped tables already have.
    std::vector<std::string> NewProblems() const {
        // If the shipped tables give A and B and the edited copy gives B and C, the result is C
        // alone. That A has vanished is not reported.
        std::vector<std::string> out;
        for (const std::string& line : Lines(copy.Check()))
            if (!baseline_->count(line))
                out.push_back(line);
        return out;
    }
    // Every expected fragment is found in one of the new problems.
    void ExpectFound(const std::vector<std::string>& fragments) {
        // The check runs once for all fragments of a call, since it loads the tables anew.
        const std::vector<std::string> found = NewProblems();
        for (const std::string& fragment : fragments) {
            bool hit = false;
            for (const std::string& line : found)
                hit |= line.find(fragment) != std::string::npos;
            std::string all;
            for (const std::string& line : found)
                all += "\n  " + line;
            // A failed EXPECT does not stop the loop, so one run reports all fragments without a
            // match, each with the full list of new problems. Two fragments may be met by the same
            // line.
            EXPECT_TRUE(hit) << "no new problem with \"" << fragment << "\"; new problems:" << all;
        }
    }

    // GoogleTest builds a new fixture object for each test, so edits made in one test cannot reach
    // another.
    ShippedCopy copy;
    static std::set<std::string>* baseline_;
};

std::set<std::string>* ContentCheckTest::baseline_ = nullptr;

TEST_F(ContentCheckTest, CardNamedByATableMustExist) {
    // The three edits cover three list syntaxes. The unknown card stands last in each list, behind
    // a card the test does not expect to be named, so looking at the first item alone would miss
    // it.
    copy.EditShared(CfgTables::ManHighMade, [](Json& t) {
        Record(t, "18")["OutCardPool"] = "2003%3,9999%1";
        Record(t, "2")["BorrowList"] = "5001x1+9998x1";
    });
    copy.EditShared(CfgTables::StartCards,
                    [](Json& t) { Record(t, "1")["CardList"] = "1000,9997"; });
    ExpectFound({"人工高级制造配置表 #18 OutCardPool: names the card 9999",
                 "人工高级制造配置表 #2 BorrowList: names the card 9998",
                 "指定卡包配置表 #1 CardList: names the card 9997"});
}

TEST_F(ContentCheckTest, NamedCardsAndTutorialCardsMustExist) {
    // One removal has to surface twice: once because the game names card 8008 and once because the
    // tutorial script uses it.
    copy.EditEveryLanguage(CfgTables::Card, [](Json& t) { Remove(t, "8008"); });
    ExpectFound({"卡牌基础配置表 #8008: the game names this card",
                 "tutorial #0: the script lays out or waits for the card 8008"});
}

TEST_F(ContentCheckTest, SeedListsNeedPositiveWeight) {
    // The list still names a card, but its weight is 0, so the total is 0 and there is nothing to
    // draw by.
    copy.EditShared(CfgTables::MonsterDoor,
                    [](Json& t) { Record(t, "1")["MonsterSeed"] = "8001%0"; });
    copy.EditShared(CfgTables::TravelShop, [](Json& t) { Record(t, "1")["CardsSeed"] = "0"; });
    ExpectFound({"怪物入口配置表 #1 MonsterSeed: the seed list has no positive total weight",
                 "旅行推车配置表 #1 CardsSeed: the seed list has no positive total weight"});
}

TEST_F(ContentCheckTest, EveryTextInEveryLanguage) {
    // Removing one French record must give two problems: the text is missing, and the record is
    // absent in that language.
    copy.EditLanguage("French", CfgTables::UIWord, [](Json& t) { Remove(t, "111"); });
    // A single space is not an empty string, yet it has to be reported as an empty text.
    copy.EditLanguage("Arabic", CfgTables::Card, [](Json& t) { Record(t, "1000")["Name"] = " "; });
    copy.EditLanguage("Japanese", CfgTables::TutorialWord, [](Json& t) { Remove(t, "1704"); });
    ExpectFound({"[French] 界面文字配置表 #111: the interface text is missing",
                 "[French] 界面文字配置表 #111: the record is missing in this language",
                 "[Arabic] 卡牌基础配置表 #1000 Name: the text is empty",
                 "[Japanese] 新手教程文字配置表 #1704: the tutorial text is missing"});
}

TEST_F(ContentCheckTest, PlaceholderDigits) {
    // Both texts are ordinary and not empty; what they lack are the literal digits. Record 117 no
    // longer holds "3", and record 8 has "{0}" where "100/223" is required.
    copy.EditLanguage("English", CfgTables::UIWord, [](Json& t) {
        Record(t, "117")["Word"] = "Everybody is gone.";
        Record(t, "8")["Word"] = "Found {0}";
    });
    ExpectFound({"[English] 界面文字配置表 #117 Word: must contain \"3\"",
                 "[English] 界面文字配置表 #8 Word: must contain \"100/223\""});
}

TEST_F(ContentCheckTest, LanguagesAgreeOnEverythingButTexts) {
    // The new value is a plain number, so comparing with English is what must expose it. The
    // problem is listed under the edited language, with English as the reference.
    copy.EditLanguage("Spanish", CfgTables::Card,
                      [](Json& t) { Record(t, "1000")["SellGold"] = "7"; });
    copy.EditLanguage("Chinese", CfgTables::Task,
                      [](Json& t) { Record(t, "101")["TaskValue"] = "99"; });
    ExpectFound({"[Spanish] 卡牌基础配置表 #1000 SellGold: differs from the English table",
                 "[Chinese] 任务配置表 #101 TaskValue: differs from the English table"});
}

TEST_F(ContentCheckTest, NumberingThePanelsRelyOn) {
    // The changed record is reported under its new id, 7, because that is where the run 1, 2, 3
    // breaks.
    copy.EditEveryLanguage(CfgTables::CardBag, [](Json& t) { Record(t, "2")["ID"] = "7"; });
    // With 103 gone the chain jumps from 102 to 104, and the problem is reported at 104, the
    // record after the gap.
    copy.EditEveryLanguage(CfgTables::Task, [](Json& t) { Remove(t, "103"); });
    ExpectFound({"卡包配置表 #7 ID: ids must run 1, 2, 3",
                 "任务配置表 #104 ID: the newbie chain must run on consecutive ids after 102"});
}

TEST_F(ContentCheckTest, TutorialNeeds) {
    // Step 1 must leave three cards 2000 beside the person 1000, so an OutAmount of 2 falls short.
    copy.EditShared(CfgTables::ManLowMade, [](Json& t) { Record(t, "1")["OutAmount"] = "2"; });
    copy.EditShared(CfgTables::CombineNew, [](Json& t) { Record(t, "2")["NewID"] = "1002"; });
    // Moving this door to year 17 leaves year 18, which step 4 relies on, without one.
    copy.EditShared(CfgTables::MonsterDoor, [](Json& t) { Record(t, "6")["Year"] = "17"; });
    copy.EditEveryLanguage(CfgTables::Card, [](Json& t) { Record(t, "8008")["Blood"] = "1"; });
    ExpectFound(
        {"tutorial #1: a person gathering on [4002, 1000] must leave [1000, 2000, 2000, 2000]",
         "tutorial #7: combining [5010, 1000] must leave [1001]",
         "tutorial #4: no monster door comes in year 18",
         "tutorial #10: the boss 8008 may not kill person 1001"});
}

// Rows an earlier row always beats, and tasks whose one recipe is gone, can never
// happen in a game.
TEST_F(ContentCheckTest, RowsAndTasksThatCanNeverHappen) {
    // After this edit row 2 already matches the stacks row 3 asks for. The message names both
    // rows, the one that cannot happen and the one that wins.
    copy.EditShared(CfgTables::ManHighMade,
                    [](Json& t) { Record(t, "3")["BorrowList"] = "5001x1"; });
    copy.EditShared(CfgTables::AutoMade, [](Json& t) { Record(t, "2")["Maker"] = "7000"; });
    // Taking the wolf 8005 out of the recipe is what breaks the task; the task table itself is not
    // edited.
    copy.EditShared(CfgTables::CombineDestroyNew,
                    [](Json& t) { Record(t, "1")["CardList"] = "8004,5015"; });
    ExpectFound(
        {"人工高级制造配置表 #3 BorrowList: the row 2 of 人工高级制造配置表 matches the same "
         "stacks first",
         "自动产出配置表 #2 Maker: the row 1 of 自动产出配置表",
         "the task needs a vanish-and-new row with the wolf 8005"});
}

// An idea must teach an entry, and the entry must say how the card is really made.
TEST_F(ContentCheckTest, IdeasTeachEntriesAPlayerCanFollow) {
    // 10101 teaches the holly staff; point it at the wood, which has no entry.
    copy.EditEveryLanguage(CfgTables::Card,
                           [](Json& t) { Record(t, "10101")["Priority"] = "4001"; });
    // The plank (a person on two wood) said to need three wood; the hearth's
    // roast meat (a hearth with raw meat) said to need a person as well.
    copy.EditShared(CfgTables::CardTree, [](Json& t) {
        Record(t, "5004")["ChildCardsIdList"] = "1000x1+4001x3";
        Record(t, "2001")["ChildCardsIdList"] = "1000x1+2002x1+3000x1";
    });
    // ExpectFound hides whatever the baseline holds, so a shipped entry without a recipe would go
    // unnoticed here; the loop below therefore reads the baseline directly.
    ExpectFound({"#10101 Priority: the idea teaches no card tree entry (4001)",
                 "卡牌合成树配置表 #5004 ChildCardsIdList: no recipe makes the card",
                 "卡牌合成树配置表 #2001 ChildCardsIdList: no recipe makes the card"});
    // Every entry of the shipped tree follows a recipe.
    for (const std::string& line : *baseline_)
        EXPECT_EQ(line.find("no recipe makes the card"), std::string::npos) << line;
}

TEST_F(ContentCheckTest, FightersNeedFightingValuesAndDeathRows) {
    copy.EditEveryLanguage(CfgTables::Card, [](Json& t) {
        Record(t, "8001")["Blood"] = "0";
        Record(t, "8002")["DamageRange"] = "0";
        Record(t, "8003")["DamageRange"] = "0,0";
        Record(t, "1001")["HitPercent"] = "0";
        Record(t, "1002")["AttackSpeed"] = "0";
        Record(t, "7001")["Blood"] = "0";
    });
    // The problems are expected under the death table with the ids of the removed rows, so the
    // check has to start from the cards and not from the rows that remain.
    copy.EditShared(CfgTables::NotManDie, [](Json& t) {
        Remove(t, "7000");
        Remove(t, "8004");
    });
    ExpectFound({"#8001 Blood", "#8002 DamageRange: a fighter needs two damage values",
                 "#8003 DamageRange: the damage values must not be negative", "#1001 HitPercent",
                 "#1002 AttackSpeed", "#7001 Blood",
                 "非人类死亡配置表 #7000: the card leaves nothing when killed",
                 "非人类死亡配置表 #8004: the card leaves nothing when killed"});
}

TEST_F(ContentCheckTest, DamagedTablesAndMissingLanguagesAreProblems) {
    { std::ofstream(copy.LanguageFile("Japanese", CfgTables::Task)) << "[{\"ID\": \"101\","; }
    fs::remove_all(copy.Dir() / "Cfg" / "Language" / "Arabic");
    copy.EditLanguage("French", CfgTables::Card,
                      [](Json& t) { Record(t, "1000")["Blood"] = "ten"; });
    ExpectFound({"[Japanese] load #0: loading the tables stopped:", "任务配置表.json",
                 "line 1, column 15",
                 "[Arabic] Language/Arabic #0: the language has no table folder",
                 "[French] load #0: 异常：1000"});
}

// A gathering row whose id a save cannot tell from "no gathering", and a name the
// screen would cut at a NUL.
TEST_F(ContentCheckTest, ANegativeGatheringIdAndAControlByteInANameAreProblems) {
    copy.EditShared(CfgTables::ManLowMade, [](Json& t) { Record(t, "8")["ID"] = "-1"; });
    // The length 9 is needed: without it the string would end at the NUL and the name would be a
    // harmless "Gold". Offsets count from 0, so the NUL after four letters is byte 4. The JSON
    // writer escapes it, so the file stays valid and the byte comes back on parsing.
    copy.EditEveryLanguage(CfgTables::Card,
                           [](Json& t) { Record(t, "2")["Name"] = std::string("Gold\0Coin", 9); });
    copy.EditLanguage("French", CfgTables::UIWord, [](Json& t) {
        // The literal is split because a hex escape takes in all hex digits that follow: unsplit,
        // the "e" would become part of the escape. The 0x1B byte follows three letters, so it is
        // at byte 3.
        Record(t, "111")["Word"] =
            "Ann\x1b"
            "e 1";
    });
    ExpectFound({"人工低级制造配置表 #-1 ID: is negative",
                 "[English] 卡牌基础配置表 #2 Name: holds the control byte 0x00 at byte 4",
                 "[French] 界面文字配置表 #111 Word: holds the control byte 0x1B at byte 3"});
}

// Counts outside what the game can play are problems, reported with the file, the
// record and the key, and the check goes on (it used to abort on the first one).
TEST_F(ContentCheckTest, CountsOutOfRangeAreProblemsNotCrashes) {
    // -3 lies below the range 1 to 999 and the value in the next edit above it. Both edits hit the
    // same file and add up, because each writes its result back before the next one reads.
    copy.EditShared(CfgTables::ManLowMade, [](Json& t) { Record(t, "1")["OutAmount"] = "-3"; });
    copy.EditShared(CfgTables::ManLowMade,
                    [](Json& t) { Record(t, "2")["OutAmount"] = "2147483647"; });
    copy.EditShared(CfgTables::ManHighMade,
                    [](Json& t) { Record(t, "1")["NeedPerson"] = "2147483647"; });
    copy.EditShared(CfgTables::MonsterDoor,
                    [](Json& t) { Record(t, "6")["MonsterAmount"] = "1000000"; });
    copy.EditShared(CfgTables::NotManMade,
                    [](Json& t) { Record(t, "1")["MatList"] = "4001x2147483647"; });
    // A card value out of range is expected as a load problem of the language, while the message
    // for the gathering amount says that 999 is used in its place.
    copy.EditEveryLanguage(CfgTables::Card,
                           [](Json& t) { Record(t, "2000")["ProvideFood"] = "2147483647"; });
    ExpectFound({"人工低级制造配置表.json: record 0 (ID 1): \"OutAmount\": -3 is outside 1 to 999",
                 "(ID 2): \"OutAmount\": 2147483647 is outside 1 to 999; 999 is used",
                 "人工高级制造配置表.json: record 0 (ID 1): \"NeedPerson\": 2147483647",
                 "怪物入口配置表.json", "\"MonsterAmount\": 1000000 is outside 0 to 999",
                 "card amount \"4001x2147483647\" is outside 0 to 1000000",
                 "[French] load #0: 异常：", "(ID 2000): \"ProvideFood\": 2147483647"});
}

// A table that is a folder is not "missing"; a text of megabytes is cut (and said so).
TEST_F(ContentCheckTest, AFolderForATableAndAnEndlessTextAreNamed) {
    const fs::path shop = copy.SharedFile(CfgTables::TravelShop);
    // The file has to go first, since a directory cannot be created where a regular file stands.
    fs::remove(shop);
    fs::create_directories(shop);
    ExpectFound({"旅行推车配置表: the table is a folder, not a file"});
    // The shipped file is put back so that the second check runs with a readable shop table and
    // the long text as the fault.
    fs::remove_all(shop);
    fs::copy_file(fs::path(EMBER_DATA_DIR) / "Cfg" / shop.filename(), shop);

    copy.EditEveryLanguage(CfgTables::Card,
                           [](Json& t) { Record(t, "1000")["Name"] = std::string(5000000, 'n'); });
    ExpectFound({"(ID 1000): \"Name\": a text of 5000000 bytes is cut to 4096"});
}

TEST_F(ContentCheckTest, ProgramReportsAndFails) {
    // The loader's tests build without the game; the program comes with the full build.
    if (!fs::exists(EMBER_BINARY))
        GTEST_SKIP() << EMBER_BINARY << " is not built";
    copy.EditShared(CfgTables::ManHighMade,
                    [](Json& t) { Record(t, "18")["OutCardPool"] = "9999%1"; });
    // The output file lies beside Cfg, not in it, and is removed together with the copy.
    const fs::path out = copy.Dir() / "out.txt";
    // The paths are quoted for the shell in case they hold spaces. Standard error is dropped, so
    // the problems must arrive on standard output to be found.
    const std::string command = std::string("\"") + EMBER_BINARY + "\" --check-data --data-dir \"" +
                                copy.Dir().string() + "\" > \"" + out.string() + "\" 2>/dev/null";
    const int status = std::system(command.c_str());
    // std::system returns a wait status; WEXITSTATUS means something only after a normal exit,
    // hence the ASSERT before it.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream in(out);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("人工高级制造配置表 #18 OutCardPool: names the card 9999"),
              std::string::npos)
        << text;
}

// Every card has a picture that loads: a lost icon, a damaged frame and a card
// left out of the manifest are each named with the card.
TEST_F(ContentCheckTest, ProgramNamesPicturesThatDoNotLoad) {
    if (!fs::exists(EMBER_BINARY))
        GTEST_SKIP() << EMBER_BINARY << " is not built";
    const fs::path art = copy.Dir() / "Art";
    fs::copy(fs::path(EMBER_DATA_DIR) / "Art", art, fs::copy_options::recursive);
    fs::remove(art / "Icons" / "goat.svg");
    // The root element is never closed, so the file exists but is not well-formed XML; card 8008
    // must be reported for it.
    std::ofstream(art / "Frames" / "boss.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\">";
    // Edit takes any JSON file; here it drops one key from the manifest's "Card" object and leaves
    // the picture files alone.
    copy.Edit(art / "CardArt.json", [](Json& m) { m["Card"].erase("4005"); });
    const fs::path out = copy.Dir() / "out.txt";
    const std::string command = std::string("\"") + EMBER_BINARY + "\" --check-data --data-dir \"" +
                                copy.Dir().string() + "\" > \"" + out.string() + "\" 2>/dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream in(out);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const char* want :
         {"art #7001 Card/7001: the picture does not load: no icon file Icons/goat.svg",
          "art #8008 Card/8008: the picture does not load",
          "art #4005 Card/4005: no picture in the art manifest"})
        EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
}

}  // namespace
}  // namespace emberdeck
