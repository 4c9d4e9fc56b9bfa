// Fuzzes what a user types at the program: the first byte picks a script line or
// a command line (arguments split at NUL bytes). Nothing may crash, a refused
// input says why in a message of readable length, and the numbers taken are in
// range.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Script.h"

using namespace emberdeck;

namespace {

// Echoed input is cut, so a message stays this short whatever came in.
constexpr size_t kReadable = 1000;

void Expect(bool held) {
    if (!held)
        std::abort();
}

void ScriptLine(const std::string& line) {
    std::optional<ScriptCommand> cmd;
    std::string error;
    if (!ParseScriptLine(line, 1, cmd, error)) {
        Expect(!error.empty() && error.size() <= kReadable + ScriptCommandList().size());
        return;
    }
    if (cmd && cmd->op == ScriptOp::Frames)
        Expect(cmd->count >= 0);
}

void CommandLine(const std::string& text) {
    std::vector<std::string> args = {"emberdeck"};
    size_t start = 0;
    while (start <= text.size()) {
        size_t nul = text.find('\0', start);
        if (nul == std::string::npos)
            nul = text.size();
        args.push_back(text.substr(start, nul - start));
        start = nul + 1;
    }
    std::vector<const char*> argv;
    for (const std::string& a : args)
        argv.push_back(a.c_str());
    Options opts;
    std::string error;
    if (ParseOptions(int(argv.size()), argv.data(), opts, error) == ParseResult::Error) {
        Expect(!error.empty() && error.size() <= kReadable);
        return;
    }
    Expect(opts.frames >= 0 && opts.fps >= 1 && opts.fps <= 1000 && opts.soakYears >= 0);
    Expect(opts.windowWidth >= 320 && opts.windowHeight >= 180);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] & 1)
        CommandLine(text);
    else
        ScriptLine(text);
    return 0;
}
