// Resources by path relative to the data dir, without extension ("Cfg/CardCfg",
// "Cfg/Language/English/UIWordCfg", "Card/1000").
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ember {

class Resources {
public:
    explicit Resources(std::string dataDir = "");
    const std::string& DataDir() const { return dataDir_; }
    void SetDataDir(std::string dir) { dataDir_ = std::move(dir); }
    // The file for a path, trying the extensions in order (".json", ".txt", ".png", ".wav").
    std::optional<std::string> Find(const std::string& relPath) const;
    // The whole file Find gives; none, with the reason in error when asked, when it
    // is missing, cannot be read or is larger than kMaxTextBytes.
    std::optional<std::string> LoadText(const std::string& relPath,
                                        std::string* error = nullptr) const;
    // What stands where a path's file would be when Find finds none: "a FIFO", "a
    // device" or "a folder" (the first candidate name that exists), or "missing".
    std::string DescribeMissing(const std::string& relPath) const;
    static constexpr size_t kMaxTextBytes = 64 * 1024 * 1024;
    bool DirectoryExists(const std::string& relPath) const;

private:
    std::string dataDir_;
};

}  // namespace ember
