// The emberdeck program end to end, headless: runs and exits, refuses bad flags,
// and meets a missing data folder, an unwritable save folder and a damaged save
// with a clear message and nothing destroyed.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sqlite3.h>

#include "engine/log/Log.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/TempFolder.h"

namespace fs = std::filesystem;

namespace {

struct Outcome {
    int status;
    std::string output;
};

Outcome Emberdeck(const std::string& args) {
    std::string cmd = std::string(EMBER_BINARY) + " " + args + " 2>&1";
    Outcome r{-1, ""};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p)
        return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        r.output.append(buf, n);
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

struct TempDir : ember::TempFolder {
    TempDir() : TempFolder("ember-program") {}
    const fs::path path = Path();
};

// The program with a script read from a pipe, for a player that answers each
// dump: what is written to it and one line read back at a time.
class ScriptPipe {
public:
    explicit ScriptPipe(const std::string& saveDir) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            close(in[1]);
            close(out[0]);
            execl(EMBER_BINARY, EMBER_BINARY, "--script", "-", "--seed", "3", "--no-host",
                  "--skip-tutorial", "--save-dir", saveDir.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        to_ = in[1];
        from_ = out[0];
    }
    ~ScriptPipe() {
        Close();
        if (from_ >= 0)
            close(from_);
    }
    void Send(const std::string& lines) { (void)!write(to_, lines.data(), lines.size()); }
    void Close() {
        if (to_ >= 0)
            close(to_);
        to_ = -1;
    }
    // One line of output, or empty when none comes within the time.
    std::string ReadLine(int timeoutMs) {
        for (;;) {
            if (auto nl = buffer_.find('\n'); nl != std::string::npos) {
                std::string line = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                return line;
            }
            pollfd p{from_, POLLIN, 0};
            if (poll(&p, 1, timeoutMs) <= 0)
                return "";
            char buf[65536];
            const ssize_t n = read(from_, buf, sizeof buf);
            if (n <= 0)
                return "";
            buffer_.append(buf, static_cast<size_t>(n));
        }
    }
    int Wait() {
        int st = 0;
        if (pid_ > 0)
            waitpid(pid_, &st, 0);
        return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }

private:
    pid_t pid_ = -1;
    int to_ = -1, from_ = -1;
    std::string buffer_;
};

}  // namespace

TEST(Program, AScriptFromAPipeRunsEachLineAsItArrivesAndAnswersAtOnce) {
    TempDir d;
    ScriptPipe game((d.path / "saves").string());
    // The pipe stays open: each dump must come back before the next line is sent.
    game.Send("new\ndump\n");
    const std::string first = game.ReadLine(30000);
    ASSERT_EQ(first.rfind("{\"frame\":", 0), 0u) << first;
    EXPECT_NE(first.find("\"screen\":\"table\""), std::string::npos);
    game.Send("card 1000 0 -1\nframes 2\ndump\n");
    const std::string second = game.ReadLine(30000);
    EXPECT_NE(second.find("\"id\":1000"), std::string::npos) << second;
    game.Send("quit\n");
    game.Close();
    EXPECT_EQ(game.Wait(), 0);
}

TEST(Program, ThePlayerBotPlaysAGameAndReportsItAsOneLine) {
    TempDir d;
    Outcome r = Emberdeck("--bot-years 2 --seed 4 --no-host --save-dir " +
                          (d.path / "saves").string() + " 2>/dev/null");
    ASSERT_EQ(r.status, 0) << r.output;
    for (const char* key : {"\"seed\":4", "\"reached\":", "\"end\":", "\"seen\":[", "\"years\":"})
        EXPECT_NE(r.output.find(key), std::string::npos) << key << " in " << r.output;
}

TEST(Program, RunsHeadlessForSomeFramesAndKeepsItsSave) {
    TempDir d;
    Outcome r = Emberdeck("--headless --frames 5 --seed 3 --no-host --save-dir " +
                          (d.path / "saves").string());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(fs::exists(d.path / "saves" / "emberdeck.db")) << r.output;
    // --stats reports under a script too.
    std::ofstream(d.path / "frames.txt") << "frames 3\n";
    Outcome stats = Emberdeck("--script " + (d.path / "frames.txt").string() +
                              " --stats --no-host --save-dir " + (d.path / "saves").string());
    EXPECT_EQ(stats.status, 0) << stats.output;
    EXPECT_NE(stats.output.find("stats: "), std::string::npos) << stats.output;
    // Over a pipe standard output carries the dumps alone: the report goes to
    // standard error.
    std::ofstream(d.path / "piped.txt") << "frames 3\ndump\n";
    const fs::path err = d.path / "piped.err";
    Outcome piped =
        Emberdeck("--script - --stats --no-host --save-dir " + (d.path / "saves").string() + " < " +
                  (d.path / "piped.txt").string() + " 2>" + err.string() + " #");
    EXPECT_EQ(piped.status, 0) << piped.output;
    EXPECT_EQ(piped.output.rfind("{", 0), 0u) << piped.output;
    EXPECT_EQ(piped.output.find("stats: "), std::string::npos) << piped.output;
    std::ifstream errIn(err);
    const std::string errText((std::istreambuf_iterator<char>(errIn)), {});
    EXPECT_NE(errText.find("stats: frames "), std::string::npos) << errText;
    Outcome help = Emberdeck("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--headless"), std::string::npos);
    // The version names the program and a number; built from a checkout, the commit too.
    Outcome version = Emberdeck("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output.rfind("emberdeck 0.", 0), 0u) << version.output;
    if (fs::exists(fs::path(EMBER_DATA_DIR) / ".." / ".git")) {
        EXPECT_NE(version.output.find("(git "), std::string::npos) << version.output;
    }
}

TEST(Program, BadInputGetsAClearMessage) {
    TempDir d;
    Outcome unknown = Emberdeck("--headless --frobnicate");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.output.find("unknown flag '--frobnicate'"), std::string::npos)
        << unknown.output;

    Outcome noData = Emberdeck("--headless --frames 1 --data-dir " + (d.path / "nowhere").string() +
                               " --save-dir " + d.path.string());
    EXPECT_EQ(noData.status, 1);
    EXPECT_NE(noData.output.find("data folder"), std::string::npos) << noData.output;

    // A file where the save folder should be: the game still runs, and says it will not keep
    // progress.
    std::ofstream(d.path / "blocker") << "keep me";
    Outcome noSave =
        Emberdeck("--headless --frames 2 --save-dir " + (d.path / "blocker" / "saves").string());
    EXPECT_EQ(noSave.status, 0) << noSave.output;
    EXPECT_NE(noSave.output.find("cannot write saves"), std::string::npos) << noSave.output;

    // A damaged save is moved aside, kept byte for byte, and the game starts afresh.
    fs::create_directories(d.path / "s");
    std::ofstream(d.path / "s" / "emberdeck.db") << "not a database at all";
    Outcome damaged = Emberdeck("--headless --frames 2 --save-dir " + (d.path / "s").string());
    EXPECT_EQ(damaged.status, 0) << damaged.output;
    EXPECT_NE(damaged.output.find("damaged"), std::string::npos) << damaged.output;
    int copies = 0;
    for (auto& e : fs::directory_iterator(d.path / "s")) {
        if (e.path().filename().string().find("emberdeck.db.damaged-") == 0) {
            std::ifstream in(e.path());
            std::string content((std::istreambuf_iterator<char>(in)), {});
            EXPECT_EQ(content, "not a database at all");
            ++copies;
        }
    }
    EXPECT_EQ(copies, 1);
}

// Input the program cannot use ends it with a short, clear message and a failing
// status: a script it cannot read (1), a number out of range (2).
TEST(Program, UnusableScriptsAndNumbersAreRefused) {
    TempDir d;
    const std::string save = " --save-dir " + (d.path / "s").string();
    std::ofstream(d.path / "long.txt") << "card " << std::string(10000, '7') << " 0 0\n";
    std::ofstream(d.path / "word.txt") << "press " << std::string(5000, 'x') << "\n";
    struct Case {
        std::string args;
        int status;
        const char* says;
    };
    for (const Case& c : {
             Case{"--script " + d.path.string(), 1, "it is a folder"},
             Case{"--script /dev/zero", 1, "longer than"},
             Case{"--script " + (d.path / "long.txt").string(), 1, "is not a card id"},
             Case{"--script " + (d.path / "word.txt").string(), 1, "bytes)"},
             Case{"--headless --frames 2147483648", 2, "from 1 to 2147483647"},
             Case{"--headless --frames -1", 2, "from 1 to"},
             Case{"--headless --seed ' -5'", 2, "from 0 to 2^64-1"},
             Case{"--headless --seed +5", 2, "from 0 to 2^64-1"},
             Case{"--headless --seed 18446744073709551616", 2, "from 0 to 2^64-1"},
             Case{"--headless --fps ' 30'", 2, "from 1 to 1000"},
             Case{"--" + std::string(3000, 'q'), 2, "unknown flag"},
         }) {
        Outcome r = Emberdeck(c.args + save);
        SCOPED_TRACE(c.args.substr(0, 60));
        EXPECT_EQ(r.status, c.status) << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output.substr(0, 400);
        EXPECT_LT(r.output.size(), 2000u) << "echoed input is cut";
    }
}

// Only one copy of the game holds a save folder: a second one says so, plays on
// and leaves the save as the first copy keeps it.
TEST(Program, ASecondCopyOnTheSameSavesRunsWithoutSaving) {
    TempDir d;
    ember::Log::SetQuiet(true);
    const std::string file = (d.path / "emberdeck.db").string();
    ember::SqliteStore first(file);
    ASSERT_TRUE(first.IsOpen());
    first.SetInt("P1_GameDays", 2);
    first.Save();
    Outcome second = Emberdeck("--headless --frames 3 --no-host --save-dir " + d.path.string());
    EXPECT_EQ(second.status, 0) << second.output;
    EXPECT_NE(second.output.find("another copy of the game"), std::string::npos) << second.output;
    // What the second copy would have written back (its settings, its stones) is not there.
    std::string rows;
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT key FROM kv ORDER BY key", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        rows += std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) + ";";
    sqlite3_finalize(st);
    sqlite3_close(db);
    EXPECT_EQ(rows, "P1_GameDays;");
    ember::Log::SetQuiet(false);
}

// A screenshot is reported written only when all of it reached the file: a full
// device fails the run (1) with a message, and a good one is a whole PNG that
// replaced the file before it, with no temporary file left beside it.
TEST(Program, AScreenshotThatCannotBeWrittenFailsTheRun) {
    TempDir d;
    const std::string save = " --no-host --skip-tutorial --save-dir " + (d.path / "s").string();
    std::ofstream(d.path / "full.txt") << "frames 2\nscreenshot /dev/full\n";
    for (const std::string& args : {std::string("--headless --frames 3 --screenshot /dev/full"),
                                    "--script " + (d.path / "full.txt").string()}) {
        Outcome r = Emberdeck(args + save);
        EXPECT_EQ(r.status, 1) << args << ": " << r.output;
        EXPECT_NE(r.output.find("No space left on device"), std::string::npos) << r.output;
    }
    const fs::path shot = d.path / "shot.png";
    std::ofstream(shot) << "an older picture";
    Outcome good = Emberdeck("--headless --frames 3 --screenshot " + shot.string() + save);
    ASSERT_EQ(good.status, 0) << good.output;
    std::ifstream in(shot, std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GT(png.size(), 1000u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND");
    int files = 0;
    for (auto& e : fs::directory_iterator(d.path))
        files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 2) << "the script and the picture, nothing half-written beside them";
}

// A game whose tables do not load is never offered: one line says why and the
// program ends with 1, for an empty data folder as for one damaged table; the
// screen says so too.
TEST(Program, BrokenTablesEndTheStartWithOneLineAndStatusOne) {
    TempDir d;
    fs::create_directories(d.path / "empty");
    fs::copy(EMBER_DATA_DIR, d.path / "damaged", fs::copy_options::recursive);
    std::ofstream(d.path / "damaged" / "Cfg" / "Language" / "English" / "任务配置表.json")
        << "[{\"ID\": \"101\",";
    std::ofstream(d.path / "new.txt") << "new\n";
    const std::string save = " --skip-tutorial --no-host --save-dir " + (d.path / "s").string();
    struct Case {
        std::string args;
        const char* says;
    };
    for (const Case& c : {
             Case{"--headless --data-dir " + (d.path / "empty").string(),
                  "the table file is missing"},
             Case{"--headless --frames 5 --data-dir " + (d.path / "damaged").string() +
                      " --screenshot " + (d.path / "notice.png").string(),
                  "任务配置表.json"},
             Case{"--script " + (d.path / "new.txt").string() + " --data-dir " +
                      (d.path / "damaged").string(),
                  "任务配置表.json"},
         }) {
        Outcome r = Emberdeck(c.args + save);
        SCOPED_TRACE(c.args);
        EXPECT_EQ(r.status, 1) << r.output;
        const size_t at = r.output.find("emberdeck: the game's tables did not load");
        ASSERT_NE(at, std::string::npos) << r.output;
        const std::string line = r.output.substr(at, r.output.find('\n', at) - at);
        EXPECT_NE(line.find(c.says), std::string::npos) << line;
    }
    EXPECT_GT(fs::file_size(d.path / "notice.png"), 1000u);
}

// A script FIFO waits a while for its writer and then gives up with a message; with
// a writer it plays. A reader that closes the driver's output ends the run with a
// message, not with SIGPIPE.
TEST(Program, ScriptFifosAndAClosedOutputEndCleanly) {
    TempDir d;
    const std::string save = " --skip-tutorial --no-host --save-dir " + (d.path / "s").string();
    const fs::path fifo = d.path / "script";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const auto start = std::chrono::steady_clock::now();
    Outcome lonely = Emberdeck("--script " + fifo.string() + save);
    EXPECT_EQ(lonely.status, 1) << lonely.output;
    EXPECT_NE(lonely.output.find("it is a FIFO nobody writes to"), std::string::npos)
        << lonely.output;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));

    const pid_t writer = fork();
    if (writer == 0) {
        sleep(1);
        FILE* f = std::fopen(fifo.c_str(), "w");
        if (f) {
            std::fputs("frames 2\nquit\n", f);
            std::fclose(f);
        }
        _exit(0);
    }
    Outcome fed = Emberdeck("--script " + fifo.string() + save);
    waitpid(writer, nullptr, 0);
    EXPECT_EQ(fed.status, 0) << fed.output;

    std::ofstream(d.path / "dumps.txt") << "new\ndump\nframes 2\ndump\n";
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t game = fork();
    if (game == 0) {
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        const std::string script = (d.path / "dumps.txt").string(), saves = (d.path / "s").string();
        execl(EMBER_BINARY, EMBER_BINARY, "--script", script.c_str(), "--skip-tutorial",
              "--no-host", "--save-dir", saves.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    close(out[0]);  // nobody reads the dumps
    int st = 0;
    waitpid(game, &st, 0);
    EXPECT_FALSE(WIFSIGNALED(st)) << "killed by signal " << WTERMSIG(st);
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 1) << st;
}

// Under a file-size limit (`ulimit -f`) the saves that do not fit fail like on a full
// disk: the game goes on and exits normally, and the save it found is still whole.
// The child does not ignore the signal itself: the program must.
TEST(Program, AFileSizeLimitFailsTheSavesButNeverKillsTheGame) {
    TempDir d;
    ember::Log::SetQuiet(true);
    const std::string file = (d.path / "emberdeck.db").string();
    {
        ember::SqliteStore before(file);
        ASSERT_TRUE(before.IsOpen());
        before.SetInt("P1_GameDays", 2);
        ASSERT_TRUE(before.Save());
    }
    const std::string log = (d.path / "run.log").string();
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        signal(SIGXFSZ, SIG_DFL);
        rlimit limit{16 * 1024, 16 * 1024};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(90);
        if (!freopen(log.c_str(), "w", stderr))
            _exit(91);
        execl(EMBER_BINARY, EMBER_BINARY, "--headless", "--frames", "5", "--no-host",
              "--skip-tutorial", "--save-dir", d.path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    std::ifstream in(log);
    const std::string output((std::istreambuf_iterator<char>(in)), {});
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << "\n" << output;
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;
    EXPECT_NE(output.find("in memory only"), std::string::npos) << output;
    ember::SqliteStore after(file);
    EXPECT_TRUE(after.IsOpen());
    EXPECT_EQ(after.GetInt("P1_GameDays"), 2);
    for (auto& e : fs::directory_iterator(d.path))  // a failed write is no damage
        EXPECT_EQ(e.path().filename().string().find(".damaged-"), std::string::npos) << e.path();
    ember::Log::SetQuiet(false);
}
