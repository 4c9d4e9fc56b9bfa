// The script parser (see Script.h).
#include "app/Script.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "engine/input/Input.h"

namespace emberdeck {

namespace {

// One row per command: the first token of a line, the op it selects, and the usage text that
// ParseScriptLine appends to an error.
struct Word {
    const char* name;
    ScriptOp op;
    const char* usage;
};

// ParseScriptLine looks commands up here and ScriptCommandList prints the same rows, so a new
// command needs a row here and a case in the switch there. With no case it would be accepted and
// its arguments ignored. The key and button names in the usage texts are typed by hand and must
// follow kKeys and kPadButtons.
constexpr Word kWords[] = {
    {"new", ScriptOp::New, "new"},
    {"continue", ScriptOp::Continue, "continue"},
    {"card", ScriptOp::Card, "card ID X Y"},
    {"stack", ScriptOp::Stack, "stack X Y ID ID ..."},
    {"press", ScriptOp::Press, "press X Y | press NAME"},
    {"drag", ScriptOp::Drag, "drag X Y | drag NAME"},
    {"release", ScriptOp::Release, "release"},
    {"drop", ScriptOp::Drop, "drop X1 Y1 X2 Y2 (either point may be a NAME)"},
    {"click", ScriptOp::Click, "click NAME"},
    {"frames", ScriptOp::Frames, "frames N"},
    {"wait", ScriptOp::Wait, "wait SECONDS"},
    {"realwait", ScriptOp::RealWait, "realwait SECONDS"},
    {"dump", ScriptOp::Dump, "dump [FILE]"},
    {"screenshot", ScriptOp::Screenshot, "screenshot FILE"},
    {"key", ScriptOp::Key,
     "key NAME (up, down, left, right, enter, escape, space, backspace, tab, pageup, pagedown, or "
     "one letter or digit)"},
    {"pad", ScriptOp::Pad, "pad NAME (a, b, x, y, back, start, lb, rb, up, down, left, right)"},
    {"wheel", ScriptOp::Wheel, "wheel X Y LINES | wheel NAME LINES"},
    {"quit", ScriptOp::Quit, "quit"},
};

struct Named {
    const char* name;
    int code;
};

// Named keys only. ParseScriptLine takes a single letter or digit before it looks here, so a
// one-character alphanumeric name in this table would never be reached.
constexpr Named kKeys[] = {
    {"up", ember::InputRouter::KeyArrowUp},        {"down", ember::InputRouter::KeyArrowDown},
    {"left", ember::InputRouter::KeyArrowLeft},    {"right", ember::InputRouter::KeyArrowRight},
    {"enter", ember::InputRouter::KeyEnter},       {"escape", ember::InputRouter::KeyEscape},
    {"space", ember::InputRouter::KeySpace},       {"backspace", ember::InputRouter::KeyBackspace},
    {"tab", ember::InputRouter::KeyTab},           {"pageup", ember::InputRouter::KeyPageUp},
    {"pagedown", ember::InputRouter::KeyPageDown},
};

// One-letter names work here because the pad command goes straight to Lookup. Names such as "up"
// are also in kKeys, so the command decides which table applies.
constexpr Named kPadButtons[] = {
    {"a", ember::InputRouter::PadA},
    {"b", ember::InputRouter::PadB},
    {"x", ember::InputRouter::PadX},
    {"y", ember::InputRouter::PadY},
    {"back", ember::InputRouter::PadBack},
    {"start", ember::InputRouter::PadStart},
    {"lb", ember::InputRouter::PadLeftShoulder},
    {"rb", ember::InputRouter::PadRightShoulder},
    {"up", ember::InputRouter::PadUp},
    {"down", ember::InputRouter::PadDown},
    {"left", ember::InputRouter::PadLeft},
    {"right", ember::InputRouter::PadRight},
};

// Matches the exact name, case included, and leaves code untouched when nothing matches. The code
// is widened to long long so that it can go straight into ScriptCommand::count.
template <size_t N>
bool Lookup(const Named (&table)[N], const std::string& name, long long& code) {
    for (const Named& n : table)
        if (name == n.name) {
            code = n.code;
            return true;
        }
    return false;
}

// Cuts at blanks, tabs and carriage returns; the last keeps a CRLF line from leaving '\r' on its
// final token. There is no quoting, so a file name with a blank in it becomes two tokens.
std::vector<std::string> Split(std::string_view s) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r'))
            ++i;
        size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != '\t' && s[j] != '\r')
            ++j;
        // After trailing blanks both indexes stand at the end, and this test keeps an empty token
        // out.
        if (j > i)
            out.emplace_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

// The whole token must be a finite number within a million either way; "12px" fails because end
// stops at the 'p'. On failure out keeps its old value.
bool ToFloat(const std::string& t, float& out) {
    // strtod sets errno on a range error but never clears it, so a stale ERANGE would reject a
    // good number.
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(t.c_str(), &end);
    // An empty string leaves end on the terminator and would pass as 0, hence the separate test.
    if (t.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(v) || std::fabs(v) > 1e6)
        return false;
    out = static_cast<float>(v);
    return true;
}

bool ToSeconds(const std::string& t, double& out) {
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(t.c_str(), &end);
    if (t.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(v) || v < 0 || v > 1e7)
        return false;
    out = v;
    return true;
}

// Reads base 10 only: "010" is 10, and "0x10" fails at the 'x'. Both bounds are inclusive, and a
// number too big for long long is caught through ERANGE.
bool ToInt(const std::string& t, long long lo, long long hi, long long& out) {
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(t.c_str(), &end, 10);
    if (t.empty() || *end != '\0' || errno == ERANGE || v < lo || v > hi)
        return false;
    out = v;
    return true;
}

// A UI element name: "<Class>.<field>" with an optional "[index]".
bool IsElementName(const std::string& t) {
    // The leading letter keeps numbers such as "1.5" or "-0.5" from being taken for names. Only
    // the dot is required beyond that; the form of an index is not checked.
    if (t.empty() || !std::isalpha(static_cast<unsigned char>(t[0])))
        return false;
    return t.find('.') != std::string::npos;
}

// Reads one point from the tokens starting at i: "X Y" or "NAME".
bool ReadPoint(const std::vector<std::string>& tok, size_t& i, ScriptPoint& p, std::string& error) {
    // i moves past the point only on success, by one token for a card or element and by two for a
    // coordinate pair. Callers rely on that to find what follows the point.
    if (i >= tok.size()) {
        error = "a point is missing";
        return false;
    }
    // Must come before the element test: "card:1.5" starts with a letter and has a dot, so it
    // would otherwise pass as an element name.
    if (tok[i].rfind("card:", 0) == 0) {
        // card:ID or card:ID:N, both whole numbers without signs.
        const std::string rest = tok[i].substr(5);
        const size_t colon = rest.find(':');
        // The limit of six digits keeps strtol far from overflow, so errno need not be checked.
        auto whole = [](const std::string& t, long max, long& out) {
            if (t.empty() || t.size() > 6 ||
                !std::all_of(t.begin(), t.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
                return false;
            out = std::strtol(t.c_str(), nullptr, 10);
            return out <= max;
        };
        long id = 0, index = 0;
        // Without a colon, substr(0, npos) takes all of rest and index stays 0. "card:1000:2"
        // gives id 1000 and index 2, while "card:1000:" fails on its empty second number.
        if (!whole(rest.substr(0, colon), 99999, id) ||
            (colon != std::string::npos && !whole(rest.substr(colon + 1), 9999, index))) {
            error = Quoted(tok[i]) + " is not a card point like card:1000 or card:1000:2";
            return false;
        }
        p.cardId = int(id);
        p.cardIndex = int(index);
        ++i;
        return true;
    }
    if (IsElementName(tok[i])) {
        p.element = tok[i++];
        return true;
    }
    if (!ToFloat(tok[i], p.x)) {
        error = Quoted(tok[i]) + " is neither a number nor an element name";
        return false;
    }
    if (i + 1 >= tok.size() || !ToFloat(tok[i + 1], p.y)) {
        error = i + 1 < tok.size() ? Quoted(tok[i + 1]) + " is not a number" : "Y is missing";
        return false;
    }
    i += 2;
    return true;
}

bool ReadId(const std::string& t, int& id, std::string& error) {
    long long v = 0;
    // The upper bound fits a 32-bit int, which makes the cast below lossless. Only the form is
    // checked, not whether such a card exists.
    if (!ToInt(t, 0, 1000000000, v)) {
        error = Quoted(t) + " is not a card id";
        return false;
    }
    id = static_cast<int>(v);
    return true;
}

}  // namespace

// A blank or comment line returns true with out empty, so a caller must test out before using it.
// False means that error is set and out is empty.
bool ParseScriptLine(std::string_view line, int lineNo, std::optional<ScriptCommand>& out,
                     std::string& error) {
    out.reset();
    // A '#' starts a comment even in the middle of a token, so no argument can contain one.
    if (auto hash = line.find('#'); hash != std::string_view::npos)
        line = line.substr(0, hash);
    std::vector<std::string> tok = Split(line);
    if (tok.empty())
        return true;
    const Word* word = nullptr;
    for (const Word& w : kWords)
        if (tok[0] == w.name)
            word = &w;
    if (!word) {
        error = "unknown command " + Quoted(tok[0]) + " (commands: " + ScriptCommandList() + ")";
        return false;
    }
    ScriptCommand cmd;
    cmd.op = word->op;
    cmd.line = lineNo;
    const size_t args = tok.size() - 1;
    // Returns false so that a case can report and leave in one statement. Passing error itself as
    // why works, since the new text is built before it is assigned. "dump a b" gives "takes at
    // most one file; usage: dump [FILE]".
    auto usage = [&](const std::string& why) {
        error = why + "; usage: " + word->usage;
        return false;
    };
    size_t i = 1;
    switch (cmd.op) {
        case ScriptOp::New:
        case ScriptOp::Continue:
        case ScriptOp::Release:
        case ScriptOp::Quit:
            if (args != 0)
                return usage("takes no arguments");
            break;
        case ScriptOp::Card: {
            if (args != 3)
                return usage("needs 3 arguments");
            int id = 0;
            ScriptPoint p;
            if (!ReadId(tok[1], id, error))
                return usage(error);
            if (!ToFloat(tok[2], p.x) || !ToFloat(tok[3], p.y))
                return usage("X and Y must be numbers");
            cmd.ids.push_back(id);
            cmd.points.push_back(p);
            break;
        }
        case ScriptOp::Stack: {
            if (args < 3)
                return usage("needs a point and at least one id");
            ScriptPoint p;
            if (!ToFloat(tok[1], p.x) || !ToFloat(tok[2], p.y))
                return usage("X and Y must be numbers");
            cmd.points.push_back(p);
            for (size_t k = 3; k < tok.size(); ++k) {
                int id = 0;
                if (!ReadId(tok[k], id, error))
                    return usage(error);
                cmd.ids.push_back(id);
            }
            break;
        }
        case ScriptOp::Press:
        case ScriptOp::Drag:
        case ScriptOp::Drop: {
            // A point takes one token or two, so the arguments can't be counted up front. In "drop
            // card:1000 300 200" i goes from 1 to 2 to 4, which equals tok.size(); any other end
            // means leftovers.
            const int n = cmd.op == ScriptOp::Drop ? 2 : 1;
            for (int k = 0; k < n; ++k) {
                ScriptPoint p;
                if (!ReadPoint(tok, i, p, error))
                    return usage(error);
                cmd.points.push_back(p);
            }
            if (i != tok.size())
                return usage("too many arguments");
            break;
        }
        case ScriptOp::Click:
            if (args != 1)
                return usage("needs one element name");
            if (!IsElementName(tok[1]))
                return usage(Quoted(tok[1]) + " is not an element name like GameUIMgr.pauseBtn");
            cmd.text = tok[1];
            break;
        case ScriptOp::Frames:
            // The count is tested first, so tok[1] is read only when it exists; the cases below
            // depend on the same order.
            if (args != 1 || !ToInt(tok[1], 0, 100000000, cmd.count))
                return usage("N must be a whole number from 0 to 100000000");
            break;
        case ScriptOp::Wait:
        case ScriptOp::RealWait:
            if (args != 1 || !ToSeconds(tok[1], cmd.seconds))
                return usage("SECONDS must be a number from 0 to 10000000");
            break;
        case ScriptOp::Dump:
            if (args > 1)
                return usage("takes at most one file");
            if (args == 1)
                cmd.text = tok[1];
            break;
        case ScriptOp::Screenshot:
            if (args != 1)
                return usage("needs one file");
            cmd.text = tok[1];
            break;
        case ScriptOp::Key: {
            if (args != 1)
                return usage("needs one key");
            const std::string& k = tok[1];
            // A letter or digit is stored as its lower-case character code, so "A" and "a" both
            // give 97; other names store the code from kKeys in the same field. The cast matters
            // because isalnum is undefined for negative values.
            const bool printable = k.size() == 1 && std::isalnum(static_cast<unsigned char>(k[0]));
            if (printable)
                cmd.count = std::tolower(static_cast<unsigned char>(k[0]));
            else if (!Lookup(kKeys, k, cmd.count))
                return usage(Quoted(k) + " is not a key");
            break;
        }
        case ScriptOp::Pad:
            if (args != 1)
                return usage("needs one button");
            if (!Lookup(kPadButtons, tok[1], cmd.count))
                return usage(Quoted(tok[1]) + " is not a controller button");
            break;
        case ScriptOp::Wheel: {
            ScriptPoint p;
            if (!ReadPoint(tok, i, p, error))
                return usage(error);
            cmd.points.push_back(p);
            // Exactly one token must remain after the point. In "wheel 10 20 -3" ReadPoint leaves
            // i at 3 of 4 tokens; the size test also guards tok[i].
            if (i + 1 != tok.size() || !ToFloat(tok[i], cmd.lines) || std::fabs(cmd.lines) > 1000)
                return usage(
                    "LINES must be a number from -1000 to 1000 (positive: towards the top)");
            break;
        }
    }
    out = std::move(cmd);
    return true;
}

std::string ScriptCommandList() {
    std::string s;
    for (const Word& w : kWords) {
        if (!s.empty())
            s += ", ";
        s += w.name;
    }
    return s;
}

// Makes script text fit for an error message. maxBytes limits the text itself, not the quotes or
// the length note added after it.
std::string Quoted(std::string_view text, size_t maxBytes) {
    size_t cut = text.size();
    if (cut > maxBytes) {
        cut = maxBytes;
        // UTF-8 continuation bytes have the form 10xxxxxx. If the first byte to be dropped is one,
        // the cut backs up to the start of that character: "abcé" with a limit of 4 keeps "abc".
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            --cut;  // not inside a character
    }
    std::string out = "'";
    for (size_t i = 0; i < cut; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Control characters become '?', so a message stays on one line; bytes from 0x80 up pass
        // through to keep UTF-8 intact.
        out += c < 0x20 || c == 0x7F ? '?' : char(c);
    }
    out += "'";
    if (cut < text.size())
        out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

}  // namespace emberdeck
