// The flag table and its parser.
#include "app/Options.h"

#include "app/Script.h"
#include "game/config/LocalLanguage.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>

namespace emberdeck {

namespace {

namespace fs = std::filesystem;

// One row of the table that both the parser and --help read, so a flag added to Flags() is
// accepted and documented at once. A null value marks a switch: ParseOptions refuses "--name=x"
// for it and hands apply an empty string. The error text from apply is printed right after the
// flag's name, so it has to read on from there, as in "--fps expects ...".
struct Flag {
    const char* name;
    const char* value;  // the value's name in --help, or nullptr for a switch
    const char* help;
    // Sets the option; returns an error text, empty when the value was fine.
    std::function<std::string(Options&, const std::string&)> apply;
};

// Digits only, with a minus sign where negatives are allowed: no spaces, no '+',
// so " -5" is never read as a huge unsigned number.
bool IsWholeNumber(const std::string& v, bool negative) {
    // Starting past the sign leaves a lone "-" with nothing to read, so it fails the next test
    // just as an empty string does.
    size_t i = negative && !v.empty() && v[0] == '-' ? 1 : 0;
    if (i >= v.size())
        return false;
    for (; i < v.size(); ++i)
        if (v[i] < '0' || v[i] > '9')
            return false;
    return true;
}

// Returns an error text, or an empty string on success; out is written only on success. The bounds
// are inclusive, and a minus sign is accepted only when lo is below zero, so with lo = 1 the text
// "-3" fails as not a number and "0" fails on the range.
std::string ParseInt(const std::string& v, long long lo, long long hi, long long& out) {
    // strtoll sets errno on overflow but does not clear it on success, so a leftover ERANGE would
    // otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    long long n = IsWholeNumber(v, lo < 0) ? std::strtoll(v.c_str(), &end, 10) : 0;
    // The digit test must stay first: when it fails, strtoll was not called and end is still null,
    // so *end may not be read. ERANGE catches a number too long for long long, which strtoll cuts
    // to the nearest limit.
    if (!IsWholeNumber(v, lo < 0) || *end != '\0' || errno == ERANGE || n < lo || n > hi)
        return "expects a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
               ", got " + Quoted(v);
    out = n;
    return "";
}

// A switch: the flag sets its option to on.
std::function<std::string(Options&, const std::string&)> Switch(bool Options::*option,
                                                                bool on = true) {
    // The lambda keeps a pointer to the member, not to an object, so one table row can serve
    // whichever Options is being parsed.
    return [option, on](Options& o, const std::string&) {
        o.*option = on;
        return std::string();
    };
}

const std::vector<Flag>& Flags() {
    // Built once, on the first call, and constant after that, so the Flag pointer ParseOptions
    // takes from it stays valid. The order of the rows is the order of --help.
    static const std::vector<Flag> flags = {
        {"--help", nullptr, "show this help and exit", Switch(&Options::help)},
        {"--version", nullptr, "print the version and exit", Switch(&Options::version)},
        {"--skip-tutorial", nullptr,
         "record the tutorial as finished before the game starts (the start screen opens)",
         Switch(&Options::skipTutorial)},
        {"--watch", nullptr,
         "play a script or a bot in the real window instead of headless (to watch or measure it)",
         Switch(&Options::watch)},
        {"--no-vsync", nullptr, "draw as fast as possible instead of with the screen's refresh",
         Switch(&Options::vsync, false)},
        {"--headless", nullptr, "no window: fixed time step, offscreen drawing, no sound",
         Switch(&Options::headless)},
        {"--frames", "N", "run N frames, then exit",
         [](Options& o, const std::string& v) {
             // The upper bound is the largest int, so the cast below cannot change the number.
             long long n = 0;
             std::string e = ParseInt(v, 1, std::numeric_limits<int>::max(), n);
             if (e.empty())
                 o.frames = int(n);
             return e;
         }},
        {"--seed", "N", "seed of the rules' random stream (replays a game)",
         [](Options& o, const std::string& v) {
             // ParseInt does not fit here: its long long ends at 2^63-1, while a seed may use all
             // 64 bits. The checks follow the same order as there, digits before *end.
             errno = 0;
             char* end = nullptr;
             const bool digits = IsWholeNumber(v, false);
             unsigned long long n = digits ? std::strtoull(v.c_str(), &end, 10) : 0;
             if (!digits || *end != '\0' || errno == ERANGE)
                 return "expects a whole number from 0 to 2^64-1, got " + Quoted(v);
             o.seed = n;
             return std::string();
         }},
        {"--fps", "N", "frames per second of the headless step (default 60)",
         [](Options& o, const std::string& v) {
             long long n = 0;
             std::string e = ParseInt(v, 1, 1000, n);
             if (e.empty())
                 o.fps = float(n);
             return e;
         }},
        {"--data-dir", "DIR", "the game's data folder",
         [](Options& o, const std::string& v) {
             // "--data-dir=" gives an empty value. It is stored before it is refused, which does
             // no harm to a run because ParseOptions stops with an error at once.
             o.dataDir = v;
             return v.empty() ? std::string("expects a folder") : std::string();
         }},
        {"--save-dir", "DIR", "where saves live (default $XDG_DATA_HOME/emberdeck)",
         [](Options& o, const std::string& v) {
             o.saveDir = v;
             return v.empty() ? std::string("expects a folder") : std::string();
         }},
        {"--splash", "SECONDS", "seconds on the splash screen (default 5)",
         [](Options& o, const std::string& v) {
             long long n = 0;
             std::string e = ParseInt(v, 0, 60, n);
             if (e.empty())
                 o.splashSeconds = float(n);
             return e;
         }},
        {"--lang", "NAME",
         "this run's language (English, Chinese, French, Arabic, Spanish, Japanese)",
         [](Options& o, const std::string& v) {
             // The name is only checked here; the option keeps the text as typed.
             if (!LocalLanguageFromName(v))
                 return "expects one of English, Chinese, French, Arabic, Spanish, Japanese, got " +
                        Quoted(v);
             o.language = v;
             return std::string();
         }},
        {"--no-host", nullptr, "the host bridge makes no calls", Switch(&Options::noHost)},
        {"--offline", nullptr, "the device reaches no network (the notice ends the game)",
         Switch(&Options::offline)},
        {"--window", "WxH",
         "window size in points (default 1280x720, made smaller to fit a smaller display)",
         [](Options& o, const std::string& v) {
             // Splits at the first 'x': "1280x720" gives 1280 and 720, while "1280x720x2" leaves
             // "720x2" for the height and fails the digit test. The npos test comes first because
             // without an 'x' there are no two halves to read.
             auto x = v.find('x');
             long long w = 0, h = 0;
             if (x == std::string::npos || !ParseInt(v.substr(0, x), 320, 16384, w).empty() ||
                 !ParseInt(v.substr(x + 1), 180, 16384, h).empty())
                 return "expects WIDTHxHEIGHT from 320x180 to 16384x16384, got " + Quoted(v);
             // Reached only when both halves passed, so a bad height does not leave a new width
             // behind.
             o.windowWidth = int(w);
             o.windowHeight = int(h);
             o.windowGiven = true;
             return std::string();
         }},
        {"--fullscreen", nullptr, "fill the screen", Switch(&Options::fullscreen)},
        {"--screenshot", "FILE", "write the last drawn frame as PNG at exit",
         [](Options& o, const std::string& v) {
             o.screenshot = v;
             return v.empty() ? std::string("expects a file name") : std::string();
         }},
        {"--stats", nullptr, "print frame times (median, p95), start-up time and memory at exit",
         Switch(&Options::stats)},
        {"--script", "FILE",
         "run the driver's script (docs/driver.md; '-' reads standard input), headless",
         [](Options& o, const std::string& v) {
             o.script = v;
             // This does not touch the watch option: with --watch as well, both are set, in
             // whichever order they were given.
             o.headless = true;
             return v.empty() ? std::string("expects a file name or -") : std::string();
         }},
        {"--soak-years", "N", "a bot plays N years at double speed, checking invariants, headless",
         [](Options& o, const std::string& v) {
             long long n = 0;
             std::string e = ParseInt(v, 1, 100000, n);
             if (e.empty()) {
                 o.soakYears = int(n);
                 o.headless = true;
             }
             return e;
         }},
        {"--bot-years", "N",
         "the player bot plays one game of up to N years, headless, and prints its result",
         [](Options& o, const std::string& v) {
             long long n = 0;
             std::string e = ParseInt(v, 1, 100000, n);
             // The lower bound of 1 matters to Clash, which takes a year count above zero as the
             // sign that this run was asked for.
             if (e.empty()) {
                 o.botYears = int(n);
                 o.headless = true;
             }
             return e;
         }},
        {"--bot-player", "NAME",
         "which player --bot-years plays: tuned (the default) or greedy (a plain greedy player)",
         [](Options& o, const std::string& v) {
             // Both returns build a std::string because a lambda without a stated return type must
             // deduce the same type from each.
             if (v != "tuned" && v != "greedy")
                 return std::string("is tuned or greedy");
             o.botGreedy = v == "greedy";
             return std::string();
         }},
        {"--audio-out", "FILE",
         "record the game's sound (music and effects) in step with its time and write it to "
         "FILE as WAV at exit, instead of playing it",
         [](Options& o, const std::string& v) {
             o.audioOut = v;
             return v.empty() ? std::string("needs a file name") : std::string();
         }},
        {"--check-data", nullptr,
         "check the tables of all languages, print each problem, exit 1 if any",
         Switch(&Options::checkData)},
    };
    return flags;
}

// The runs a command line can ask for are one at a time: each flag of a pair
// below would be left unused by the other, so the pair is refused instead.
std::string Clash(const Options& o) {
    struct Use {
        const char* name;
        bool on;
    };
    // Read from the parsed options, not from the arguments, so one flag given twice is no clash.
    // The message follows this order: "--bot-years 3 --script f" is reported as "--script and
    // --bot-years".
    const Use runs[] = {{"--check-data", o.checkData},
                        {"--script", !o.script.empty()},
                        {"--soak-years", o.soakYears > 0},
                        {"--bot-years", o.botYears > 0}};
    const Use* first = nullptr;
    for (const Use& u : runs) {
        if (!u.on)
            continue;
        if (first)
            return std::string(first->name) + " and " + u.name +
                   " do not combine: run them one at a time";
        first = &u;
    }
    // A second run would have returned inside the loop, so first is now the only run asked for, or
    // null.
    if (!o.screenshot.empty() && first) {
        // Copied into a string so that the == below compares the text and not two pointers.
        const std::string run = first->name;
        return "--screenshot does not combine with " + run +
               (run == "--script" ? " (a script takes its pictures with its screenshot command)"
                                  : "");
    }
    return "";
}

}  // namespace

// Applies the arguments from left to right straight into opts: a repeated flag keeps its last
// value, and after an error opts still holds what came before it. The error text is set whenever
// the result is Error.
ParseResult ParseOptions(int argc, const char* const* argv, Options& opts, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        bool inlineValue = false;
        // Only the first '=' splits, so "--save-dir=a=b" gives the value "a=b". The value is cut
        // out before arg is shortened, since both come from the same string.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        const Flag* flag = nullptr;
        for (const Flag& f : Flags())
            if (arg == f.name)
                flag = &f;
        // A plain word without dashes ends here too, as there are no positional arguments.
        if (!flag) {
            error = "unknown flag " + Quoted(arg) + " (see --help)";
            return ParseResult::Error;
        }
        if (flag->value && !inlineValue) {
            if (i + 1 >= argc) {
                error = arg + " needs a value: " + flag->name + " " + flag->value;
                return ParseResult::Error;
            }
            // The next argument is taken whatever it looks like, which lets "--script -" work;
            // "--frames --stats" therefore fails on the number. Advancing i keeps the value from
            // being parsed as a flag.
            value = argv[++i];
        } else if (!flag->value && inlineValue) {
            error = arg + " takes no value";
            return ParseResult::Error;
        }
        if (std::string e = flag->apply(opts, value); !e.empty()) {
            error = arg + " " + e;
            return ParseResult::Error;
        }
    }
    // Help wins over version, and both win over a clash of runs, but a bad flag anywhere has
    // already returned an error from the loop.
    if (opts.help)
        return ParseResult::Help;
    if (opts.version)
        return ParseResult::Version;
    if (error = Clash(opts); !error.empty())
        return ParseResult::Error;
    return ParseResult::Ok;
}

std::string Usage() {
    std::string out = "usage: emberdeck [flags]\n\n";
    for (const Flag& f : Flags()) {
        // The help texts start at column 22: "  --frames N" has 12 characters and gets 10 spaces.
        // A longer left side gets two spaces instead, so that it does not run into its help.
        std::string left = std::string("  ") + f.name + (f.value ? std::string(" ") + f.value : "");
        if (left.size() < 22)
            left.resize(22, ' ');
        else
            left += "  ";
        out += left + f.help + "\n";
    }
    return out;
}

// Tries the candidate folders in order of preference and returns the first that exists. The
// error_code overloads make a missing folder count as "no" instead of throwing.
std::string DefaultDataDir(const char* argv0) {
    std::error_code ec;
#ifdef __EMSCRIPTEN__
    // The page packs the data at /data of its file system (web/WebLink.cmake).
    if (fs::is_directory("/data", ec))
        return "/data";
#endif
    // On Linux this link names the running program however it was started. Where it cannot be
    // read, argv[0] is made absolute against the current folder, without a search of PATH.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec && argv0)
        exe = fs::absolute(argv0, ec);
    // An installed game keeps its data where Debian's games do: the program in
    // <prefix>/games, the data in <prefix>/share/games/emberdeck. That wins over the
    // source tree compiled in, so an installed copy never plays from a checkout.
    fs::path installed = exe.parent_path().parent_path() / "share" / "games" / "emberdeck";
    // For /usr/games/emberdeck the two parent steps give /usr, and so /usr/share/games/emberdeck.
    if (fs::is_directory(installed, ec))
        return installed.string();
#ifdef EMBER_DATA_DIR
    if (fs::is_directory(EMBER_DATA_DIR, ec))
        return EMBER_DATA_DIR;
#endif
    // The last resort is returned without a check that it exists.
    return (exe.parent_path() / "data").string();
}

// Only works out the path; it neither creates nor checks the folder.
std::string DefaultSaveDir() {
#ifdef __EMSCRIPTEN__
    // The folder web/saves.js keeps in the browser's IndexedDB.
    return "/saves";
#endif
    // A variable that is set but empty counts as unset, otherwise the saves would land in a path
    // relative to the current folder.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg)
        return (fs::path(xdg) / "emberdeck").string();
    const char* home = std::getenv("HOME");
    if (home && *home)
        return (fs::path(home) / ".local/share/emberdeck").string();
    // With neither variable to go by, the folder is relative to wherever the game was started.
    return "emberdeck-saves";
}

}  // namespace emberdeck
