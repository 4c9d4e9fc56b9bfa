// The headless driver: runs a script of commands against one Game, frame by
// frame, with pointer input going through the engine's real input routing, and
// writes state dumps. The soak bot plays through the same driver.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "app/Script.h"
#include "app/StateDump.h"
#include "engine/core/Math.h"
#include "game/core/GameConst.h"

namespace ember {
class Engine;
class Node;
class Platform;
}  // namespace ember

namespace emberdeck {

class Game;

class ScriptDriver {
public:
    // out takes the dumps that name no file. A script skips the splash wait; a driver
    // that only watches a running game (the browser page's probe) leaves it to run.
    ScriptDriver(ember::Engine& engine, Game& game, ember::Platform& platform, std::ostream& out,
                 bool skipSplash = true);

    // Runs every line of script in order. 0 at the end or at quit; 1 with
    // error "line N: message" at the first line that cannot run. firstLine is
    // the number of the script's first line (a script fed in parts).
    int Run(std::istream& script, std::string& error, int firstLine = 1);
    static constexpr size_t kMaxLineBytes = 64 * 1024;
    // Runs one command; false with error when it cannot run. quit is set by quit.
    bool Execute(const ScriptCommand& cmd, std::string& error, bool& quit);

    // One frame: the backend's events, the game's frame, the drawing hand-over,
    // then the after-frame check. False once the check has failed.
    bool Frame();
    // Called after every frame; returning false stops the run (the soak's
    // invariants). Its message becomes the error of the command that ran.
    std::function<bool(std::string& why)> afterFrame;

    // ---- pointer input, in window pixels, each step one frame ----
    bool Press(ember::Vec2 screen, std::string& error);
    bool DragTo(ember::Vec2 screen, std::string& error);
    bool Release(std::string& error);
    // Press at a, drag in five steps to b, release.
    bool Drop(ember::Vec2 a, ember::Vec2 b, std::string& error);
    // Clicks the named element; fails when it is unknown, hidden or covered. A row
    // of a scrolled list is scrolled into view first.
    bool Click(const std::string& name, std::string& error);
    // Clicks the named element only when it is shown: true when it is not.
    bool ClickIfShown(const std::string& name, std::string& error);
    bool RunFrames(long long n, std::string& error);

    // Where a script point lies in window pixels.
    bool ToScreen(const ScriptPoint& p, ember::Vec2& screen, std::string& error) const;
    ember::Vec2 WorldToScreen(ember::Vec3 world) const;
    // The centre of a UI element in window pixels.
    ember::Vec2 ElementScreenCenter(const ember::Node& node) const;

    // A game on the table: the main scene, the table shown, its cards kept.
    bool OnTable() const;
    // Frames a press waits after the last release on a card before it takes another.
    static constexpr long long kPressSpacingFrames =
        static_cast<long long>(GameConst::ClickCardSpaceTime * 60) + 2;

    std::string Dump() { return DumpState(game_, uids_); }
    CardUids& Uids() { return uids_; }
    Game& GetGame() { return game_; }
    ember::Engine& GetEngine() { return engine_; }

private:
    // Scrolls the list the named element lies in so that it shows; fails when it
    // still cannot (nothing to do for an element outside a list).
    bool ScrollIntoView(const std::string& name, std::string& error);
    enum class LineRead { Line, End, TooLong, Error };
    static LineRead ReadLine(std::istream& in, std::string& line);
    bool PutStack(const ScriptCommand& cmd, std::string& error);
    bool ClickLoginButton(const char* name, const char* what, std::string& error);
    bool Failed(std::string& error);

    ember::Engine& engine_;
    Game& game_;
    ember::Platform& platform_;
    std::ostream& out_;
    CardUids uids_;
    std::string stopReason_;  // the after-frame check's message once it failed
};

// Runs the script file (or standard input for "-") and reports a failure on
// standard error; the program's exit status.
int RunScriptFile(const std::string& path, ember::Engine& engine, Game& game,
                  ember::Platform& platform);

}  // namespace emberdeck
