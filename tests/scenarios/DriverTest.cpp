// The driver's own parts: the script parser, the invariant checks the soak relies
// on (each must catch the fault it names), and the program's exit status.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ScenarioSession.h"
#include "app/Script.h"
#include "app/TableInvariants.h"
#include "engine/log/Log.h"
#include "engine/store/TempFolder.h"
#include "engine/ui/Image.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/GameDataMgr.h"

namespace fs = std::filesystem;
using emberdeck::ScriptOp;

namespace {

// One accepted line with the command it must give and how many points and card ids it must carry.
struct Good {
    const char* line;
    ScriptOp op;
    size_t points, ids;
};

TEST(ScriptParser, ReadsEveryCommand) {
    // A point counts once whether it is given as X Y, as an element name or as card:ID, so "drop
    // card:1000 card:7:1" has two. The target of click, the numbers of frames and wait and the
    // file names are in neither count. The trailing "\r" stands for a script saved with Windows
    // line ends.
    const Good cases[] = {
        {"new", ScriptOp::New, 0, 0},
        {"  continue   # back to the saved game", ScriptOp::Continue, 0, 0},
        {"card 1000 -1.5 2", ScriptOp::Card, 1, 1},
        {"stack 0 0 4002 1000 1000", ScriptOp::Stack, 1, 3},
        {"press 1 2", ScriptOp::Press, 1, 0},
        {"press GameUIMgr.sellBtn", ScriptOp::Press, 1, 0},
        {"drag 1e-1 2", ScriptOp::Drag, 1, 0},
        {"release", ScriptOp::Release, 0, 0},
        {"drop 0 0 1 1", ScriptOp::Drop, 2, 0},
        {"drop 0 0 GameUIMgr.cardBagItems[0]", ScriptOp::Drop, 2, 0},
        {"drop CardLifeLogic.goldBoxCard 1 1", ScriptOp::Drop, 2, 0},
        {"drop card:1000 card:7:1", ScriptOp::Drop, 2, 0},
        {"click GameUIMgr.pauseBtn", ScriptOp::Click, 0, 0},
        {"frames 0", ScriptOp::Frames, 0, 0},
        {"wait 2.5", ScriptOp::Wait, 0, 0},
        {"realwait 0.3\r", ScriptOp::RealWait, 0, 0},
        {"dump", ScriptOp::Dump, 0, 0},
        {"dump out.json", ScriptOp::Dump, 0, 0},
        {"screenshot a.png", ScriptOp::Screenshot, 0, 0},
        {"quit", ScriptOp::Quit, 0, 0},
    };
    for (const Good& g : cases) {
        std::optional<emberdeck::ScriptCommand> cmd;
        std::string error;
        ASSERT_TRUE(emberdeck::ParseScriptLine(g.line, 7, cmd, error)) << g.line << ": " << error;
        ASSERT_TRUE(cmd) << g.line;
        EXPECT_EQ(cmd->op, g.op) << g.line;
        // The line number passed in must come back in the command, since a later failure is
        // reported by it.
        EXPECT_EQ(cmd->line, 7);
        EXPECT_EQ(cmd->points.size(), g.points) << g.line;
        EXPECT_EQ(cmd->ids.size(), g.ids) << g.line;
    }
    std::optional<emberdeck::ScriptCommand> cmd;
    std::string error;
    ASSERT_TRUE(emberdeck::ParseScriptLine("drop 0 0 GameUIMgr.sellBtn", 1, cmd, error));
    EXPECT_EQ(cmd->points[1].element, "GameUIMgr.sellBtn");
    ASSERT_TRUE(emberdeck::ParseScriptLine("drop card:8 card:1000:12", 1, cmd, error));
    EXPECT_EQ(cmd->points[0].cardId, 8);
    // A card point without an index means index 0; "card:1000:12" carries 12 as its index.
    EXPECT_EQ(cmd->points[0].cardIndex, 0);
    EXPECT_EQ(cmd->points[1].cardId, 1000);
    EXPECT_EQ(cmd->points[1].cardIndex, 12);
    ASSERT_TRUE(emberdeck::ParseScriptLine("card 1000 -1.5 2", 1, cmd, error));
    EXPECT_EQ(cmd->ids[0], 1000);
    EXPECT_FLOAT_EQ(cmd->points[0].x, -1.5f);
    EXPECT_FLOAT_EQ(cmd->points[0].y, 2.0f);
}

TEST(ScriptParser, BlankAndCommentLinesAreNoCommand) {
    for (const char* line : {"", "   ", "# a note", "\t# indented note", "\r"}) {
        std::optional<emberdeck::ScriptCommand> cmd;
        std::string error;
        // The return value only says that the line has no error. Whether there is anything to run
        // is told by cmd, which stays empty here, so a caller has to look at both.
        EXPECT_TRUE(emberdeck::ParseScriptLine(line, 1, cmd, error)) << line;
        EXPECT_FALSE(cmd) << line;
    }
}

TEST(ScriptParser, RejectsMalformedLines) {
    const std::pair<const char*, const char*> cases[] = {
        {"jump 1 2", "unknown command 'jump'"},
        {"new now", "takes no arguments"},
        {"card 1000 1", "needs 3 arguments"},
        {"card -5 1 1", "is not a card id"},
        {"card 1000 x 1", "must be numbers"},
        {"card 1000 nan 1", "must be numbers"},
        {"stack 0 0", "at least one id"},
        {"press 1", "Y is missing"},
        {"drop 0 0 1", "Y is missing"},
        {"drop 0 0 1 1 2", "too many arguments"},
        {"click pauseBtn", "not an element name"},
        {"frames -1", "whole number"},
        {"frames 1.5", "whole number"},
        {"wait -2", "SECONDS"},
        {"wait inf", "SECONDS"},
        {"screenshot", "needs one file"},
        {"dump a b", "at most one file"},
        {"press card:", "not a card point"},
        {"press card:-7", "not a card point"},
        {"press card:7:", "not a card point"},
        {"press card:7:x", "not a card point"},
        {"press card:7:1:2", "not a card point"},
    };
    for (const auto& [line, why] : cases) {
        std::optional<emberdeck::ScriptCommand> cmd;
        std::string error;
        EXPECT_FALSE(emberdeck::ParseScriptLine(line, 1, cmd, error)) << line;
        // Just a fragment of each message is compared, so the words around it may change, but the
        // fragment itself has to stay.
        EXPECT_NE(error.find(why), std::string::npos) << line << " gave: " << error;
    }
}

// A running game with one working stack (a pile with a person on it) and a loose card.
class Invariants : public testing::Test {
protected:
    // Builds a small table that passes the checks, so that each test can break one thing, see it
    // reported and put it back.
    void SetUp() override {
        ember::Log::SetQuiet(true);
        dir_ = ember::TempFolder::MakeUnique("ember-invariants");
        session_ = std::make_unique<scenario::Session>(EMBER_DATA_DIR, dir_, 1, out_);
        // 1000 is laid on 4002 and starts working there, while 2000 lies apart. The five frames
        // let the table settle before it is checked.
        Run("new\nstack -2 -1 4002 1000\ncard 2000 2 -1\nframes 5\n");
        ASSERT_EQ(CheckNow(), "");
        auto& cards = emberdeck::CardLifeLogic::Ins->cardsList;
        // The size is checked before indexing. The pointers below rely on the list keeping the
        // order in which the script laid the cards: pile, person, loose card.
        ASSERT_EQ(cards.size(), 3u);
        pile_ = cards[0];
        person_ = cards[1];
        berry_ = cards[2];
    }
    void TearDown() override {
        // The session has its database open inside dir_, so it must be gone before the folder is
        // removed.
        session_.reset();
        fs::remove_all(dir_);
    }
    void Run(const std::string& script) {
        std::istringstream in(script);
        std::string error;
        ASSERT_EQ(session_->driver->Run(in, error), 0) << error;
    }
    // Gives an empty text when the table is consistent, otherwise a description of what is wrong,
    // in which the tests look for a fragment.
    static std::string CheckNow() { return emberdeck::CheckTableInvariants(); }

    fs::path dir_;
    std::ostringstream out_;
    std::unique_ptr<scenario::Session> session_;
    // Plain pointers to cards of the running game; they are of no use once session_ is reset.
    emberdeck::Card *pile_ = nullptr, *person_ = nullptr, *berry_ = nullptr;
};

TEST_F(Invariants, CatchCountersThatDisagreeWithTheCards) {
    auto* d = emberdeck::GameDataMgr::Ins;
    // Pointers to members let one loop push each counter off by one and back again. Since the
    // others are right at that moment, the message has to name the counter that was changed.
    const std::pair<int emberdeck::GameDataMgr::*, const char*> counters[] = {
        {&emberdeck::GameDataMgr::cardsAmount, "counter cards"},
        {&emberdeck::GameDataMgr::personAmount, "counter persons"},
        {&emberdeck::GameDataMgr::needFoodAmount, "counter needFood"},
        {&emberdeck::GameDataMgr::foodAmount, "counter food"},
    };
    for (const auto& [field, what] : counters) {
        d->*field += 1;
        EXPECT_NE(CheckNow().find(what), std::string::npos) << what << ": " << CheckNow();
        d->*field -= 1;
    }
    EXPECT_EQ(CheckNow(), "");
}

TEST_F(Invariants, CatchLinksThatAreNotMutual) {
    // The pile still lists the person, but the person no longer names the pile as its root.
    person_->groupCard.Reset();
    EXPECT_NE(CheckNow().find("names another root"), std::string::npos) << CheckNow();
    person_->groupCard = pile_;
    // The root is right again, but the person now claims to lie on the loose card while the pile's
    // list puts it directly on the pile.
    person_->parentCard = berry_;
    EXPECT_NE(CheckNow().find("does not lie on the card before it"), std::string::npos);
    person_->parentCard = pile_;
    // The opposite case: the loose card names the pile as its root, but the pile's list does not
    // hold it.
    berry_->groupCard = pile_;
    EXPECT_NE(CheckNow().find("times among its root's cards"), std::string::npos);
    berry_->groupCard.Reset();
    EXPECT_EQ(CheckNow(), "");
}

TEST_F(Invariants, CatchCycles) {
    // First the same child is listed twice, then the pile is listed as its own child. The check
    // must report both and come to an end, where a plain walk down the children could go round for
    // ever.
    pile_->childCardsList.emplace_back(person_);
    EXPECT_NE(CheckNow().find("twice"), std::string::npos) << CheckNow();
    pile_->childCardsList.pop_back();
    pile_->childCardsList.emplace_back(pile_);
    EXPECT_NE(CheckNow().find("twice"), std::string::npos) << CheckNow();
    pile_->childCardsList.pop_back();
    EXPECT_EQ(CheckNow(), "");
}

TEST_F(Invariants, CatchDestroyedCardsStillReferenced) {
    // The berry goes without the card list hearing of it.
    auto& list = emberdeck::CardLifeLogic::Ins->cardsList;
    list.erase(std::find(list.begin(), list.end(), berry_));
    // The links are made complete in both directions, so the one fault left is that the card is
    // missing from the card list.
    pile_->childCardsList.emplace_back(berry_);
    berry_->groupCard = pile_;
    berry_->parentCard = person_;
    EXPECT_NE(CheckNow().find("not in the card list"), std::string::npos) << CheckNow();
    // The card was last in the list, so adding it at the end restores the old order too.
    list.push_back(berry_);  // for the teardown
    pile_->childCardsList.pop_back();
    berry_->groupCard.Reset();
    berry_->parentCard.Reset();
    EXPECT_EQ(CheckNow(), "");
}

TEST_F(Invariants, CatchFightsThatAreNotMutualAndALockedPersonThatIsNone) {
    person_->enemyList.emplace_back(berry_);
    EXPECT_NE(CheckNow().find("which does not fight it"), std::string::npos) << CheckNow();
    // Once both sides name each other the complaint is gone, although one of them is a food card:
    // what counts here is that the link is mutual.
    berry_->enemyList.emplace_back(person_);
    EXPECT_EQ(CheckNow(), "");
    person_->enemyList.clear();
    berry_->enemyList.clear();
    auto& locked = emberdeck::GameDataMgr::Ins->lockedPerson;
    locked = berry_;
    EXPECT_NE(CheckNow().find("is not a living person"), std::string::npos) << CheckNow();
    locked = person_;
    EXPECT_EQ(CheckNow(), "");
    const int blood = person_->blood;
    // A person with no blood left is refused as the locked person just as a card that is no person
    // is.
    person_->blood = 0;
    EXPECT_NE(CheckNow().find("is not a living person"), std::string::npos) << CheckNow();
    person_->blood = blood;
    locked.Reset();
    EXPECT_EQ(CheckNow(), "");
}

TEST_F(Invariants, CatchProgressBarsOutOfRange) {
    // The person on the pile keeps its timer running, so there is a visible bar to spoil.
    ASSERT_TRUE(pile_->timerRoot && pile_->timerRoot->ActiveInHierarchy());
    const float kept = pile_->timeProImage->fillAmount;
    // One value below the range, one above it, and NaN, which a plain "less than 0 or more than 1"
    // test would let through because each comparison with NaN is false.
    for (float bad : {-0.01f, 1.5f, std::nanf("")}) {
        pile_->timeProImage->fillAmount = bad;
        EXPECT_NE(CheckNow().find("progress bar"), std::string::npos) << bad;
    }
    pile_->timeProImage->fillAmount = kept;
    EXPECT_EQ(CheckNow(), "");
}

// The program: a script on standard input, the exit status and the failing line.
int RunProgram(const std::string& script, const fs::path& dir, std::string& output) {
    fs::path file = dir / "in.script";
    std::ofstream(file) << script;
    // "--script -" makes the program read the script from standard input, and 2>&1 folds the error
    // stream into the pipe, so the failure line can be found in output.
    std::string cmd = std::string(EMBER_BINARY) + " --seed 1 --skip-tutorial --save-dir '" +
                      (dir / "save").string() + "' --script - < '" + file.string() + "' 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    output.clear();
    char buf[4096];
    // The pipe is read to its end before pclose, so a long output cannot leave the program stuck
    // on a full pipe.
    while (size_t n = fread(buf, 1, sizeof buf, p))
        output.append(buf, n);
    int status = pclose(p);
    // pclose gives a wait status, not the exit code itself. A program ended by a signal yields -1,
    // which matches neither of the expected codes.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(DriverProgram, ExitsZeroAtTheEndAndOneWithTheLineOfTheFirstFailure) {
    const ember::TempFolder folder("ember-driver");
    const fs::path& dir = folder.Path();
    std::string out;
    EXPECT_EQ(RunProgram("new\nframes 2\ndump\n", dir, out), 0) << out;
    EXPECT_NE(out.find("\"screen\":\"table\""), std::string::npos) << out;
    EXPECT_EQ(RunProgram("new\n\n# fine so far\nclick GameUIMgr.nothing\ndump\n", dir, out), 1);
    EXPECT_NE(out.find("line 4: no element named 'GameUIMgr.nothing'"), std::string::npos) << out;
    EXPECT_EQ(out.find("\"screen\""), std::string::npos) << "ran past the failure: " << out;
    // quit ends the run before the unknown command is reached, so the status stays 0.
    EXPECT_EQ(RunProgram("new\nquit\nbogus\n", dir, out), 0) << out;
}

}  // namespace
