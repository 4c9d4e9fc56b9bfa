// Reading a table file: one JSON array of records whose members are all text.
// This is the one file that includes the JSON library, whose headers compile
// slowly; the record types only see CfgRow.
#include <nlohmann/json.hpp>

#include <map>

#include "engine/log/Log.h"
#include "engine/res/Resources.h"
#include "game/config/BaseCfg.h"
#include "game/config/CfgNumber.h"

namespace emberdeck {

namespace {

// "ID 1002" when the record's id reads, for the error line.
std::string RecordName(const nlohmann::json& object, int index) {
    std::string name = "record " + std::to_string(index);
    auto it = object.is_object() ? object.find("ID") : object.end();
    if (it != object.end() && it->is_string()) {
        const std::string& id = it->get_ref<const std::string&>();
        name += " (ID " + (id.size() <= 20 ? id : CfgNumber::Quoted(id)) + ")";
    }
    return name;
}

class JsonRow : public CfgRow {
public:
    JsonRow(const nlohmann::json& object, const std::string& file, int index)
        : object_(object), file_(file), index_(index) {}

    const std::string& Text(const char* key) const override {
        auto it = object_.find(key);
        if (it == object_.end())
            throw CfgError(std::string("the key \"") + key + "\" is missing");
        if (!it->is_string())
            throw CfgError(std::string("\"") + key + "\" is not a text but " + it->type_name());
        const std::string& text = it->get_ref<const std::string&>();
        if (text.size() <= kMaxTextBytes)
            return text;
        auto cut = cut_.find(key);
        if (cut == cut_.end()) {
            size_t end = kMaxTextBytes;
            while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
                --end;  // not inside a character
            ember::Log::Error("异常：" + Where() + ": \"" + key + "\": a text of " +
                              std::to_string(text.size()) + " bytes is cut to " +
                              std::to_string(end));
            cut = cut_.emplace(key, text.substr(0, end)).first;
        }
        return cut->second;
    }

    std::string Where() const override { return file_ + ": " + RecordName(object_, index_); }

private:
    const nlohmann::json& object_;
    const std::string& file_;
    int index_;
    mutable std::map<std::string, std::string> cut_;
};

}  // namespace

void BaseCfg::ReadRows(const ember::Resources& resources, const std::string& relPath,
                       const std::function<void(const CfgRow&)>& eachRow) {
    std::string why;
    std::optional<std::string> text = resources.LoadText(relPath, &why);
    if (!text) {
        // Say what is wrong: a folder, a FIFO or a device in its place, or a file we
        // may not read, is no missing table, and the writer of the tables looks for
        // another fault.
        if (std::optional<std::string> found = resources.Find(relPath))
            throw CfgError(*found + ": the table file cannot be read (" + why + ")");
        const std::string kind = resources.DescribeMissing(relPath);
        if (kind != "missing")
            throw CfgError(relPath + ": the table is " + kind + ", not a file");
        throw CfgError(relPath + ": the table file is missing");
    }
    const std::string file = resources.Find(relPath).value_or(relPath);

    nlohmann::json root;
    try {
        root = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {
        // Bad syntax, and numbers too large to hold, name the file like every other fault.
        throw CfgError(file + ": " + e.what());
    }
    if (!root.is_array())
        throw CfgError(file + ": the table is not a JSON array");

    int index = 0;
    for (const nlohmann::json& element : root) {
        if (!element.is_object())
            throw CfgError(file + ": record " + std::to_string(index) + " is not a JSON object");
        try {
            eachRow(JsonRow(element, file, index));
        } catch (const CfgError& e) {
            throw CfgError(file + ": " + RecordName(element, index) + ": " + e.what());
        }
        ++index;
    }
}

}  // namespace emberdeck
