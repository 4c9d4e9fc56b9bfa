// A fresh folder of its own under the system's temporary folder: where a save held by
// another copy is read through a copy, and where the tests keep their saves and tables.
// Its name never rests on the process id (the browser build's is the same for every
// program) nor on the clock alone: a counter and a random value, and the folder is made
// only when no other has that name, so runs at once from many worktrees never share one.
#pragma once

#include <filesystem>
#include <string>

namespace ember {

class TempFolder {
public:
    // Makes "<temp>/<prefix>-<count>-<random>"; the folder and all it holds go with it.
    explicit TempFolder(const std::string& prefix);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Empty when no folder could be made (the reason is logged).
    const std::filesystem::path& Path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

    // A new empty folder that stays until its maker removes it; empty path and a logged
    // error when the temporary folder is missing or not writable.
    static std::filesystem::path MakeUnique(const std::string& prefix);

private:
    std::filesystem::path path_;
};

}  // namespace ember
