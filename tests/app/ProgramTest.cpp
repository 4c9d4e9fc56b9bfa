// The emberdeck program end to end, headless: runs and exits, refuses bad flags,
// and meets a missing data folder, an unwritable save folder and a damaged save
// with a clear message and nothing destroyed.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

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

struct TempDir {
    fs::path path = fs::temp_directory_path() /
                    ("ember-program-" +
                     std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    TempDir() { fs::create_directories(path); }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

}  // namespace

TEST(Program, RunsHeadlessForSomeFramesAndKeepsItsSave) {
    TempDir d;
    Outcome r = Emberdeck("--headless --frames 5 --seed 3 --no-host --save-dir " +
                          (d.path / "saves").string());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(fs::exists(d.path / "saves" / "emberdeck.db")) << r.output;
    Outcome help = Emberdeck("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--headless"), std::string::npos);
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
