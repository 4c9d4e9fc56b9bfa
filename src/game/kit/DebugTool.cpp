// The switched-off debug output (see DebugTool.h).
#include "game/kit/DebugTool.h"

#include <cstdio>

#include "engine/core/Node.h"

namespace emberdeck::DebugTool {

namespace {
// With kEnabled false the body is discarded at compile time, but a caller of Log or LogError still
// builds its message string.
void Write(const char* kind, const std::string& msg) {
    if constexpr (kEnabled)
        std::fprintf(stderr, "[debug %s] %s\n", kind, msg.c_str());
}
}  // namespace

void Log(const std::string& msg) {
    Write("info", msg);
}
void LogError(const std::string& msg) {
    Write("error", msg);
}

std::string ValueLine(const std::string& name, const std::string& value) {
    return name + "：" + value;
}

void PrintValue(const std::string& name, const std::string& value) {
    // Tested here as well as in Write, so that the joined line is not even built while output is
    // off.
    if constexpr (kEnabled)
        Write("value", ValueLine(name, value));
}

// Climbs from the object to its root, putting each name in front of the path so far: "Panel", then
// "Canvas/Panel". Null gives an empty path.
std::string GoPath(const ember::Node* obj) {
    std::string path;
    for (const ember::Node* n = obj; n; n = n->Parent())
        path = n->Name() + (path.empty() ? "" : "/" + path);
    return path;
}

void PrintGoPath(const ember::Node* obj) {
    if constexpr (kEnabled)
        Write("path", GoPath(obj));
}

}  // namespace emberdeck::DebugTool
