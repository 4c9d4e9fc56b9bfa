// The program's command line: one table of flags, each with its help line and
// how it sets Options. A new flag is one field here and one row in Options.cpp.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace emberdeck {

struct Options {
    bool help = false;
    bool version = false;  // "--version": print the version and exit
    bool headless = false;
    bool watch = false;            // --watch: a script or a bot plays in the real window
    bool vsync = true;             // --no-vsync draws as fast as it can
    int frames = 0;                // 0: run until the window closes
    std::optional<uint64_t> seed;  // none: a fresh seed, logged so the game can be replayed
    float fps = 60;                // headless fixed step is 1 / fps
    std::string dataDir;           // empty: the default data folder
    std::string saveDir;           // empty: the default save folder
    bool noHost = false;
    bool skipTutorial = false;  // "--skip-tutorial": the tutorial recorded as finished first
    float splashSeconds = 5;    // seconds on the splash screen
    bool offline = false;       // "--offline": the platform reports no network
    int windowWidth = 1280, windowHeight = 720;  // "--window WxH"
    bool windowGiven = false;                    // a size of the player's own: kept as given
    bool fullscreen = false;
    std::string screenshot;  // "--screenshot FILE": the last frame as PNG
    bool stats = false;      // "--stats": frame times at exit
    bool checkData = false;  // check the content tables and exit
    std::string audioOut;    // "--audio-out FILE": the sound recorded to a WAV file
    std::string language;    // "--lang NAME": this run's language, the stored one kept
    std::string script;      // "--script FILE": run the driver's script ("-": standard input)
    bool botGreedy = false;  // "--bot-player greedy": the plain greedy player plays instead
    int botYears = 0;        // "--bot-years N": the player bot plays one game of up to N years
    int soakYears = 0;       // "--soak-years N": the soak bot plays N years, checking invariants
};

enum class ParseResult { Ok, Help, Version, Error };

// Parses argv into opts. On Error, `error` says what was wrong.
ParseResult ParseOptions(int argc, const char* const* argv, Options& opts, std::string& error);
// The --help text.
std::string Usage();
// What --version prints after the program's name: the version, and the commit when
// built from a git checkout.
const char* VersionText();

// Where things are when no flag says: the installed data (../share/games/emberdeck
// beside the program's folder), else the source data/ compiled in, else data/ next to
// the program; $XDG_DATA_HOME/emberdeck, else ~/.local/share/emberdeck.
std::string DefaultDataDir(const char* argv0);
std::string DefaultSaveDir();

}  // namespace emberdeck
