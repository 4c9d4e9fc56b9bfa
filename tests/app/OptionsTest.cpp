// The command line: every flag, values inline or separate, and clear errors.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Options.h"

using namespace emberdeck;

namespace {

// Puts the program name in front, as in a real argv, so the tests list flags alone. The list is
// taken by value, which leaves the caller's own untouched.
ParseResult Parse(std::vector<const char*> args, Options& o, std::string& err) {
    args.insert(args.begin(), "emberdeck");
    return ParseOptions(int(args.size()), args.data(), o, err);
}

}  // namespace

TEST(Options, ReadsEveryFlag) {
    Options o;
    std::string err;
    // Mixes both ways of giving a value, "--frames 120" and "--seed=...". The seed is 2^64-1, the
    // largest 64-bit number, so reading it through a signed or floating type would show.
    ASSERT_EQ(Parse({"--headless", "--frames", "120", "--seed=18446744073709551615", "--fps", "30",
                     "--data-dir", "/d", "--save-dir=/s", "--no-host"},
                    o, err),
              ParseResult::Ok)
        << err;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.fps, 30);
    EXPECT_EQ(o.dataDir, "/d");
    EXPECT_EQ(o.saveDir, "/s");
    EXPECT_TRUE(o.noHost);

    // A picture at the end of an ordinary headless run still combines.
    Options shot;
    EXPECT_EQ(Parse({"--headless", "--frames", "3", "--screenshot", "a.png"}, shot, err),
              ParseResult::Ok)
        << err;

    Options h;
    // Help is a result of its own, neither Ok nor Error.
    EXPECT_EQ(Parse({"--help"}, h, err), ParseResult::Help);
    EXPECT_NE(Usage().find("--frames N"), std::string::npos);
    EXPECT_NE(Usage().find("--no-host"), std::string::npos);
}

TEST(Options, RejectsWhatItCannotUseWithAReason) {
    struct Case {
        std::vector<const char*> args;
        const char* says;
    };
    // The near misses matter most: "12abc" begins with a good number, and 99999999999999999999 is
    // above 2^64-1, so it must be refused rather than wrapped or cut. The pairs name their flags
    // in a fixed order: "--bot-years 1 --script -" is still reported as --script and --bot-years.
    const Case cases[] = {
        {{"--fullscreeen"}, "unknown flag '--fullscreeen'"},
        {{"-x"}, "unknown flag '-x'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "whole number"},
        {{"--frames", "0"}, "whole number"},
        {{"--frames", "12abc"}, "whole number"},
        {{"--seed", "-1"}, "whole number"},
        {{"--seed", "99999999999999999999"}, "whole number"},
        {{"--fps", "0"}, "whole number"},
        {{"--headless=yes"}, "takes no value"},
        {{"--data-dir="}, "expects a folder"},
        {{"--bot-player", "clever"}, "is tuned or greedy"},
        // Runs that would leave one of the flags unused.
        {{"--screenshot", "a.png", "--script", "s.txt"},
         "--screenshot does not combine with --script"},
        {{"--soak-years", "2", "--screenshot", "a.png"},
         "--screenshot does not combine with --soak-years"},
        {{"--bot-years=2", "--screenshot=a.png"}, "--screenshot does not combine with --bot-years"},
        {{"--check-data", "--screenshot", "a.png"},
         "--screenshot does not combine with --check-data"},
        {{"--script", "-", "--soak-years", "3"}, "--script and --soak-years do not combine"},
        {{"--bot-years", "1", "--script", "-"}, "--script and --bot-years do not combine"},
        {{"--soak-years", "1", "--bot-years", "1"}, "--soak-years and --bot-years do not combine"},
        {{"--check-data", "--script", "-"}, "--check-data and --script do not combine"},
    };
    for (const Case& c : cases) {
        Options o;
        // Fresh for each case, so an earlier message cannot satisfy a later check.
        std::string err;
        EXPECT_EQ(Parse(c.args, o, err), ParseResult::Error) << c.args[0];
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
    }
}

TEST(Options, DefaultFoldersFollowTheDesktopConventions) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied, because the pointer from getenv may not outlive the setenv below.
    std::string keep = oldXdg ? oldXdg : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(DefaultSaveDir(), "/tmp/xdg/emberdeck");
    // Without the variable the folder falls back to .local/share under HOME.
    unsetenv("XDG_DATA_HOME");
    // Gives HOME a value if it has none, since building a string from a null pointer on the next
    // line is undefined.
    setenv("HOME", std::getenv("HOME") ? std::getenv("HOME") : "/root", 1);
    EXPECT_EQ(DefaultSaveDir(), std::string(std::getenv("HOME")) + "/.local/share/emberdeck");
    // The environment is shared by the whole process, so the old value goes back for later tests.
    // If there was none, the unsetenv above has already restored that.
    if (oldXdg)
        setenv("XDG_DATA_HOME", keep.c_str(), 1);
    // With no program path to go by, the folder built into the binary is the answer.
    EXPECT_EQ(DefaultDataDir(nullptr), EMBER_DATA_DIR);
}
