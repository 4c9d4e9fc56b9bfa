// The game's own debug output. Switched off in every build we ship: the calls
// stay in the code where they help while developing, and write nothing. What must
// reach the device log goes to ember::Log directly.
#pragma once

#include <string>

namespace ember {
class Node;
}

namespace emberdeck::DebugTool {

inline constexpr bool kEnabled = false;

void Log(const std::string& msg);
void LogError(const std::string& msg);
// name and value joined as "{0}：{1}".
void PrintValue(const std::string& name, const std::string& value);
// The object's place among its parents ("Root/Canvas/Panel").
void PrintGoPath(const ember::Node* obj);

// What PrintValue and PrintGoPath would write.
std::string ValueLine(const std::string& name, const std::string& value);
std::string GoPath(const ember::Node* obj);

}  // namespace emberdeck::DebugTool
