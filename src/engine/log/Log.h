// The platform log. Errors and infos go to stderr; tests (and the headless
// driver's dump) can read what was logged since they last looked.
#pragma once

#include <string>
#include <vector>

namespace ember {

enum class LogLevel { Info, Error };

class Log {
public:
    static void Error(const std::string& msg);
    static void Info(const std::string& msg);
    // Error once per distinct message (missing fonts, pictures, words).
    static void ErrorOnce(const std::string& msg);
    static void SetQuiet(bool quiet);  // keeps lines but does not print them
    // Lines logged since the last Take, oldest first.
    static std::vector<std::string> TakeErrors();
    static std::vector<std::string> Errors();  // without taking
    static bool Contains(const std::string& fragment);
    // True when an info line since the last Clear holds fragment (the last few kept).
    static bool InfoContains(const std::string& fragment);
    static void Clear();
    // A text from outside (a host's answer, a table's value) cut to maxBytes at a
    // character boundary, with its length said: "abc...(1048576 bytes)".
    static std::string Shortened(const std::string& text, size_t maxBytes = 80);
};

}  // namespace ember
