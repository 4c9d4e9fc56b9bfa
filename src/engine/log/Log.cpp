// The platform log: stderr plus a readable record. Lines may come from worker
// threads (the host bridge), so the record is locked.
#include "engine/log/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <set>

namespace ember {

namespace {
// The one record behind all Log calls. Its mutex guards every field and is held while printing
// too, so lines reach stderr in the order they were recorded.
struct LogState {
    std::mutex mutex;
    std::vector<std::string> errors;
    std::vector<std::string> infos;
    // TakeErrors leaves this set alone, so a message already taken stays silenced until Clear.
    std::set<std::string> once;
    bool quiet = false;
};

// Built on the first call, so logging works even from another file's static initialiser.
LogState& State() {
    static LogState s;
    return s;
}

// Keeps the record bounded in long runs that log a lot.
constexpr size_t kMaxKept = 4096;
constexpr size_t kMaxInfosKept = 256;
}  // namespace

void Log::Error(const std::string& msg) {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.errors.size() >= kMaxKept)
        s.errors.erase(s.errors.begin());
    s.errors.push_back(msg);
    if (!s.quiet)
        std::fprintf(stderr, "[error] %s\n", msg.c_str());
}

void Log::Info(const std::string& msg) {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.infos.size() >= kMaxInfosKept)
        s.infos.erase(s.infos.begin());
    s.infos.push_back(msg);
    if (!s.quiet)
        std::fprintf(stderr, "[info] %s\n", msg.c_str());
}

void Log::ErrorOnce(const std::string& msg) {
    {
        LogState& s = State();
        std::lock_guard<std::mutex> lock(s.mutex);
        if (!s.once.insert(msg).second)
            return;
    }
    // The block above has released the mutex by now. Error locks it again, and a std::mutex held
    // twice by one thread would deadlock.
    Error(msg);
}

void Log::SetQuiet(bool quiet) {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.quiet = quiet;
}

std::vector<std::string> Log::TakeErrors() {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::vector<std::string> out;
    // Taking and emptying are one locked step, so a line from another thread lands in this result
    // or the next, never in both.
    out.swap(s.errors);
    return out;
}

std::vector<std::string> Log::Errors() {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.errors;
}

bool Log::InfoContains(const std::string& fragment) {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return std::any_of(s.infos.begin(), s.infos.end(),
                       [&](const std::string& e) { return e.find(fragment) != std::string::npos; });
}

bool Log::Contains(const std::string& fragment) {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return std::any_of(s.errors.begin(), s.errors.end(),
                       [&](const std::string& e) { return e.find(fragment) != std::string::npos; });
}

void Log::Clear() {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.errors.clear();
    s.infos.clear();
    s.once.clear();
}

std::string Log::Shortened(const std::string& text, size_t maxBytes) {
    if (text.size() <= maxBytes)
        return text;
    // Cut at a character boundary so the log line stays valid UTF-8.
    size_t cut = maxBytes;
    // Bytes of the form 10xxxxxx continue a character, so the cut moves back to a lead byte. With
    // "aé" (61 C3 A9) and maxBytes 2, text[2] is A9, so cut drops to 1 and the result is "a...(3
    // bytes)".
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    // The suffix comes on top of maxBytes.
    return text.substr(0, cut) + "...(" + std::to_string(text.size()) + " bytes)";
}

}  // namespace ember
