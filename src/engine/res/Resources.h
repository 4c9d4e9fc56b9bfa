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
    std::optional<std::string> LoadText(const std::string& relPath) const;
    bool DirectoryExists(const std::string& relPath) const;

private:
    std::string dataDir_;
};

}  // namespace ember
