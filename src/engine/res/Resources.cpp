// Finds and reads files below the data dir by extension-less relative path.
#include "engine/res/Resources.h"

#include "engine/res/WholeFile.h"

#include <filesystem>

namespace ember {

namespace fs = std::filesystem;

namespace {
// Maps an extension-less path below the data dir to a real file. The path must be relative and
// free of "..", then the extensions are tried in this order and the first regular file wins, with
// the bare path last. LoadText reads what Find returns; DescribeMissing walks the same candidates
// to tell what stands there instead.
const char* const kExtensions[] = {".json", ".txt", ".png", ".wav"};

// Paths come from tables and scripts: stay inside the data dir.
bool SafeRelative(const std::string& rel) {
    if (rel.empty() || rel[0] == '/' || rel[0] == '\\')
        return false;
    // Whole components are compared, so "a/../b" is refused while "a..b" passes.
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
    // With ec a failed lookup counts as no match instead of throwing.
    std::error_code ec;
    fs::path base = fs::path(dataDir_) / relPath;
    for (const char* ext : kExtensions) {
        fs::path p = base;
        // Appends rather than replaces: "Card/1.5" becomes "Card/1.5.json", not "Card/1.json".
        p += ext;
        if (fs::is_regular_file(p, ec))
            return p.string();
    }
    // A path that already names its extension.
    if (fs::is_regular_file(base, ec))
        return base.string();
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& relPath,
                                               std::string* error) const {
    auto path = Find(relPath);
    if (!path) {
        if (error)
            *error = "missing";
        return std::nullopt;
    }
    std::string text, why;
    if (!ReadWholeFile(*path, kMaxTextBytes, text, why)) {
        if (error)
            *error = why;
        return std::nullopt;
    }
    return text;
}

std::string Resources::DescribeMissing(const std::string& relPath) const {
    if (!SafeRelative(relPath))
        return "missing";
    const fs::path base = fs::path(dataDir_) / relPath;
    for (const char* ext : kExtensions) {
        fs::path p = base;
        p += ext;
        // Names where nothing stands are passed over, so a folder called "x.txt" is reported
        // although "x.json" does not exist.
        if (std::string kind = DescribeFileKind(p.string()); kind != "missing")
            return kind;
    }
    return DescribeFileKind(base.string());
}

bool Resources::DirectoryExists(const std::string& relPath) const {
    std::error_code ec;
    // The empty path means the data dir itself; SafeRelative would refuse it.
    if (relPath.empty())
        return fs::is_directory(dataDir_, ec);
    return SafeRelative(relPath) && fs::is_directory(fs::path(dataDir_) / relPath, ec);
}

}  // namespace ember
