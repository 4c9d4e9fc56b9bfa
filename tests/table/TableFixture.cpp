// The headless table fixture (see TableFixture.h).
#include "TableFixture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/log/Log.h"
#include "engine/store/TempFolder.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/StackSceneMgr.h"
#include "game/view/economy/GameUIMgr.h"
#include "game/view/start/GameMgr.h"

namespace fs = std::filesystem;

namespace emberdeck::test {

namespace {

// Turns rows written in a test into the JSON tables the game loads, then runs a headless game on
// them. The Content builders append rows of text, Write puts them in the temp folder, and Boot
// builds the engine and the game on that folder, so content has to be complete before Boot or
// StartGame. Time moves only through Step, in frames of 1/60 second. Press, DragTo and Release
// share the remembered pointer position and have to be called in that order. In JSON text, quotes
// and backslashes get a backslash in front and other characters are written unchanged.
std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

// Creates the missing folders first, because an ofstream does not. No rows still give a valid
// empty array, which is how the unused tables are written.
void WriteTable(const fs::path& file, const std::vector<Row>& rows) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file);
    out << "[\n";
    for (size_t i = 0; i < rows.size(); ++i) {
        out << "  {";
        bool first = true;
        // Row is a std::map, so keys come out in alphabetical order, not in the order a builder
        // lists them.
        for (const auto& [k, v] : rows[i]) {
            out << (first ? "" : ", ") << Quote(k) << ": " << Quote(v);
            first = false;
        }
        // JSON allows no comma after the last element, so the last row goes without.
        out << "}" << (i + 1 < rows.size() ? "," : "") << "\n";
    }
    out << "]\n";
}

// Fixed notation with three decimals: 10 becomes "10.000", and a time below half a millisecond
// becomes "0.000".
std::string Str(float f) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", f);
    return buf;
}

}  // namespace

// Like the other builders it returns the same Content, so calls can be chained. It does not look
// for an id already present: a second call with that id adds a second row.
Content& Content::Card(int id, bool canStack, int sellGold, int provideFood, int costFood,
                       int blood, int priority) {
    cards.push_back({{"ID", std::to_string(id)},
                     {"IsCanStack", canStack ? "1" : "0"},
                     {"Priority", std::to_string(priority)},
                     {"Name", "C" + std::to_string(id)},
                     {"Class", "1"},
                     {"SellGold", std::to_string(sellGold)},
                     {"ProvideFood", std::to_string(provideFood)},
                     {"CostFood", std::to_string(costFood)},
                     {"Blood", std::to_string(blood)},
                     {"AttackSpeed", "1.0"},
                     {"DamageRange", "0"},
                     {"HitPercent", "50"},
                     {"Desc", "d"}});
    return *this;
}

// Both lists go into the row as given, in the game's own notation: "4002x1" for an amount and
// "4001%1" for a pool entry with its weight.
Content& Content::ManHigh(int id, int needPerson, const std::string& borrowList,
                          const std::string& pool, int outAmount, float space) {
    manHigh.push_back({{"ID", std::to_string(id)},
                       {"NeedPerson", std::to_string(needPerson)},
                       {"BorrowList", borrowList},
                       {"OutCardPool", pool},
                       {"OutAmount", std::to_string(outAmount)},
                       {"OutSpaceTime", Str(space)}});
    return *this;
}

// NeedPerson is fixed at 1, and borrow is a single card id where ManHigh takes a list.
Content& Content::ManLow(int id, int borrow, const std::string& pool, int outAmount, float space) {
    manLow.push_back({{"ID", std::to_string(id)},
                      {"NeedPerson", "1"},
                      {"Borrow", std::to_string(borrow)},
                      {"OutCardPool", pool},
                      {"OutAmount", std::to_string(outAmount)},
                      {"OutSpaceTime", Str(space)}});
    return *this;
}

// The maker has its own field and is not to be repeated in matList, unless a test wants exactly
// that case. The output is one fixed card id, not a pool.
Content& Content::NotMan(int id, int maker, const std::string& matList, int outCard, int outAmount,
                         float wait) {
    notMan.push_back({{"ID", std::to_string(id)},
                      {"Maker", std::to_string(maker)},
                      {"MatList", matList},
                      {"OutCard", std::to_string(outCard)},
                      {"OutAmount", std::to_string(outAmount)},
                      {"WaitTime", Str(wait)}});
    return *this;
}

Content& Content::Combine(int id, const std::string& idList, int newId, float wait) {
    combine.push_back({{"ID", std::to_string(id)},
                       {"IdList", idList},
                       {"NewID", std::to_string(newId)},
                       {"WaitTime", Str(wait)}});
    return *this;
}

// cardList is a pair of ids with a comma between them, such as "4001,1000", without amounts.
Content& Content::CombineDestroy(int id, const std::string& cardList, const std::string& newCard) {
    combineDestroy.push_back(
        {{"ID", std::to_string(id)}, {"CardList", cardList}, {"NewCard", newCard}});
    return *this;
}

Content& Content::Task(int id, int type, int target, int value) {
    tasks.push_back({{"ID", std::to_string(id)},
                     {"Name", "task " + std::to_string(id)},
                     {"TaskType", std::to_string(type)},
                     {"TargetCard", std::to_string(target)},
                     {"TaskValue", std::to_string(value)}});
    return *this;
}

Content& Content::Door(int id, int year) {
    doors.push_back({{"ID", std::to_string(id)},
                     {"Year", std::to_string(year)},
                     {"MonsterAmount", "0"},
                     {"WaitTime", "1000"},
                     {"MonsterSeed", "8001%1"}});
    return *this;
}

Content& Content::TravelShop(int id, int costGold) {
    travelShop.push_back({{"ID", std::to_string(id)},
                          {"BeginYear", "2"},
                          {"SpaceYear", "2"},
                          {"CostGold", std::to_string(costGold)},
                          {"RandomValue", "100"},
                          {"CardsSeed", "2001%1"}});
    return *this;
}

// Tables without rows are written too, so that the loader finds a file for each name. The file
// names are part of the contract with the loader and must stay exactly as they are.
void Content::Write(const std::string& dir) const {
    const fs::path cfg = fs::path(dir) / "Cfg";
    // Tables under this folder are specific to a language; only the English set is written.
    const fs::path lang = cfg / "Language" / "English";
    WriteTable(cfg / "人工高级制造配置表.json", manHigh);
    WriteTable(cfg / "人工低级制造配置表.json", manLow);
    WriteTable(cfg / "商店配置表.json", {});
    WriteTable(cfg / "怪物入口配置表.json", doors);
    WriteTable(cfg / "成就奖励配置表.json", {});
    WriteTable(cfg / "指定卡包配置表.json", {});
    WriteTable(cfg / "旅行推车配置表.json", travelShop);
    WriteTable(cfg / "组合创新配置表.json", combine);
    WriteTable(cfg / "组合消失出新卡配置表.json", combineDestroy);
    WriteTable(cfg / "自动产出配置表.json", autoMade);
    WriteTable(cfg / "非人工制造配置表.json", notMan);
    WriteTable(cfg / "非人类死亡配置表.json", {});
    WriteTable(cfg / "卡牌合成树配置表.json", cardTree);
    WriteTable(lang / "卡牌基础配置表.json", cards);
    WriteTable(lang / "任务配置表.json", tasks);
    for (const char* name : {"卡包配置表", "任务组配置表", "主意分类配置表", "卡牌百科分类配置表",
                             "成就配置表", "界面文字配置表", "成就组配置表", "新手教程文字配置表"})
        WriteTable(lang / (std::string(name) + ".json"), {});
}

Content BaseContent() {
    Content c;
    // C++ cannot skip a default argument, so a call that sets a late one has to spell out those
    // before it. Card 5 passes three zeros to reach its priority of 2.
    c.Card(0, false, -1)
        .Card(1, false, 1, 0, 1, 1)
        .Card(3, false, -1)
        .Card(5, false, -1, 0, 0, 0, 2)
        .Card(6, false, -1, 0, 0, 0, 4)
        .Card(7, false, -1)
        .Card(8, false, -1)
        .Card(10, false, -1)
        .Card(12, false, 2);
    c.Card(1000, false, 2, 0, 2, 5).Card(1001, false, 2, 0, 2, 5);
    c.Card(2001, true, 1, 1).Card(2002, false, 1, 0);
    c.Card(3001).Card(3011, false, 3).Card(3012, false, 3);
    c.Card(4001, true).Card(4002, false).Card(4003, true);
    c.Card(5002).Card(6001, false, -1);
    c.Card(7001, false, 2, 0, 0, 2).Card(7002, false, 2, 0, 0, 2);
    c.Card(8001, false, -1, 0, 0, 3).Card(8005, false, -1, 0, 0, 3);
    c.Card(10001, false, 0, 0, 0, 0, 5002);
    // The card tree has no builder, so its row is put together by hand with the keys the table
    // uses.
    c.cardTree.push_back(
        {{"ID", "5002"}, {"ChildCardsIdList", "4001x2"}, {"ParentCardsIdList", "None"}});
    return c;
}

void TableTest::SetUp() {
    // A folder for each test keeps one test's tables and files out of the next.
    dataDir_ = ember::TempFolder::MakeUnique("emberdeck-table").string();
    // With an empty path, Write would put its Cfg folder in the working directory. A fatal failure
    // in SetUp makes GoogleTest skip the test body.
    ASSERT_FALSE(dataDir_.empty());
    ember::Log::SetQuiet(true);
    // Drops messages left by an earlier test, so that a test reading the errors sees its own.
    ember::Log::Clear();
}

void TableTest::TearDown() {
    // The game was built on a reference to the engine, so it has to go first.
    game_.reset();
    engine_.reset();
    // The error_code overload reports a failed delete here instead of throwing out of the
    // teardown.
    std::error_code ec;
    fs::remove_all(dataDir_, ec);
}

void TableTest::Boot(const Content& content) {
    // The tables have to be on disk before the engine and the game are built on this folder.
    content.Write(dataDir_);
    ember::EngineConfig config{dataDir_, "", 7};
    engine_ = std::make_unique<ember::Engine>(config);
    // The pointer helpers turn world positions into pixels through this camera, so its size is set
    // here to a fixed value.
    engine_->camera.pixelWidth = 1920;
    engine_->camera.pixelHeight = 1080;
    GameOptions options;
    options.splashSeconds = 0;
    options.headless = true;
    game_ = std::make_unique<Game>(*engine_, options);
    Step(2);  // the splash gives way to the start screen
    ASSERT_TRUE(game_->InMainScene());
}

void TableTest::StartGame(const Content& content) {
    Boot(content);
    GameMgr::Ins->StartNewGame();
    // The HUD and the starting pack are not under test; the table is.
    if (GameUIMgr::Ins)
        GameUIMgr::Ins->SetActive(false);
    // Walks a copy, because destroying cards changes the list itself.
    for (Card* c : std::vector<Card*>(CardLifeLogic::Ins->cardsList))
        CardLifeLogic::Ins->DestroyACardSelf(c);
    if (StackSceneMgr::Ins->startCardFactory)
        StackSceneMgr::Ins->startCardFactory->SetActive(false);
    StepSeconds(0.5f);  // past the press spacing of the first press
}

void TableTest::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        game_->Frame(kDt);
}

void TableTest::StepSeconds(float seconds) {
    // Adding a half rounds to the nearest frame, where a plain cast could lose one to float error:
    // 0.3 seconds is 18 frames and 1.2 seconds is 72.
    Step(static_cast<int>(seconds / kDt + 0.5f));
}

void TableTest::Press(ember::Vec3 world) {
    // Remembered for DragTo, which starts from here, and for Release, which lifts at the last
    // position.
    pointer_ = world;
    engine_->input.PointerDown(engine_->camera.WorldToScreen(world));
    Step();
}

void TableTest::DragTo(ember::Vec3 world, int steps) {
    // Copied, since pointer_ changes in the loop and each point is measured from the start. With 4
    // steps the pointer passes 1/4, 1/2 and 3/4 of the way and ends at the target.
    const ember::Vec3 from = pointer_;
    for (int i = 1; i <= steps; ++i) {
        pointer_ = from + (world - from) * (float(i) / float(steps));
        engine_->input.PointerMove(engine_->camera.WorldToScreen(pointer_));
        // A frame after each move lets the game see each point on the way and not just the last.
        Step();
    }
}

void TableTest::Release() {
    engine_->input.PointerUp(engine_->camera.WorldToScreen(pointer_));
    Step();
}

// Takes 36 frames in all: 18 of waiting, one for the press, four for the drag, one for the release
// and 12 for the slide. Running recipes move on by that 0.6 seconds as well.
void TableTest::DragAndDrop(ember::Vec3 from, ember::Vec3 to) {
    StepSeconds(0.3f);
    Press(from);
    DragTo(to);
    Release();
    StepSeconds(0.2f);
}

emberdeck::Card* TableTest::Make(int id, ember::Vec3 pos) {
    return MakeStack({id}, pos);
}

emberdeck::Card* TableTest::MakeStack(const std::vector<int>& ids, ember::Vec3 pos) {
    std::vector<CardData> list;
    // All cards get the same position and otherwise keep the CardData defaults; the order of ids
    // is the order in the stack.
    for (int id : ids) {
        CardData d;
        d.id = id;
        d.pos = pos;
        list.push_back(d);
    }
    // Laid out as a tutorial stack: definition defaults, no sound, no rules run.
    return CardLifeLogic::Ins->CreateTutorialCard(list);
}

std::vector<int> TableTest::StackIds(const emberdeck::Card* root) const {
    std::vector<int> ids;
    if (!root)
        return ids;
    ids.push_back(root->Id());
    // A reference that has become empty gives -1 instead of being left out, so the result keeps
    // the length of the stack. A null root gives an empty list.
    for (auto& c : root->childCardsList)
        ids.push_back(c ? c->Id() : -1);
    return ids;
}

}  // namespace emberdeck::test
