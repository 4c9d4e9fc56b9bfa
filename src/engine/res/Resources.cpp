// Finds and reads files below the data dir by extension-less relative path.
#include "engine/res/Resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace ember {

namespace fs = std::filesystem;

namespace {
const char* const kExtensions[] = {".json", ".txt", ".png", ".wav"};

// Paths come from tables and scripts: stay inside the data dir.
bool SafeRelative(const std::string& rel) {
    if (rel.empty() || rel[0] == '/' || rel[0] == '\\')
        return false;
    for (const auto& part : fs::path(rel))
        if (part == "..")
            return false;
    return true;
}
}  // namespace

Resources::Resources(std::string dataDir) : dataDir_(std::move(dataDir)) {}

std::optional<std::string> Resources::Find(const std::string& relPath) const {
    if (!SafeRelative(relPath))
        return std::nullopt;
    std::error_code ec;
    fs::path base = fs::path(dataDir_) / relPath;
    for (const char* ext : kExtensions) {
        fs::path p = base;
        p += ext;
        if (fs::is_regular_file(p, ec))
            return p.string();
    }
    // A path that already names its extension.
    if (fs::is_regular_file(base, ec))
        return base.string();
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& relPath) const {
    auto path = Find(relPath);
    if (!path)
        return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool Resources::DirectoryExists(const std::string& relPath) const {
    std::error_code ec;
    if (relPath.empty())
        return fs::is_directory(dataDir_, ec);
    return SafeRelative(relPath) && fs::is_directory(fs::path(dataDir_) / relPath, ec);
}

}  // namespace ember
