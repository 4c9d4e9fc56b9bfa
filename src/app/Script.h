// The driver's script language: one command a line, '#' starts a comment.
// Parsing is separate from running so a malformed line is reported with its
// number before anything of it runs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace emberdeck {

enum class ScriptOp {
    New,
    Continue,
    Card,
    Stack,
    Press,
    Drag,
    Release,
    Drop,
    Click,
    Frames,
    Wait,
    RealWait,
    Dump,
    Screenshot,
    Key,
    Pad,
    Wheel,
    Quit,
};

// A point of a pointer command: world units on the table, the centre of a
// named UI element (e.g. "GameUIMgr.sellBtn") when element is set, or where a
// card of an id lies when cardId is set ("card:1000", the first of that id on
// the table; "card:1000:2", the third, counted from 0 in card-list order).
struct ScriptPoint {
    float x = 0, y = 0;
    std::string element;
    int cardId = -1;
    int cardIndex = 0;
};

struct ScriptCommand {
    ScriptOp op = ScriptOp::Quit;
    int line = 0;
    std::vector<ScriptPoint> points;  // card/stack: 1, press/drag: 1, drop: 2
    std::vector<int> ids;             // card: 1, stack: 1 or more
    long long count = 0;              // frames; key: the key's code; pad: the button
    float lines = 0;                  // wheel
    double seconds = 0;               // wait, realwait
    std::string text;                 // click: the element; dump, screenshot: the file
};

// Parses one line. A blank or comment-only line gives no command and no error.
// Returns false with `error` set when the line is not a valid command.
bool ParseScriptLine(std::string_view line, int lineNo, std::optional<ScriptCommand>& out,
                     std::string& error);

// The command words, for the help text and error messages.
std::string ScriptCommandList();

// Input echoed in a message: in quotes, control bytes as '?', and cut (on a
// character boundary) to a readable length with the size of what was left out.
std::string Quoted(std::string_view text, size_t maxBytes = 80);

}  // namespace emberdeck
