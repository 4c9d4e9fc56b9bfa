// Reading a table file: one JSON array of records whose members are all text.
// This is the one file that includes the JSON library, whose headers compile
// slowly; the record types only see CfgRow.
#include <nlohmann/json.hpp>

#include "engine/res/Resources.h"
#include "game/config/BaseCfg.h"

namespace emberdeck {

namespace {

class JsonRow : public CfgRow {
public:
    explicit JsonRow(const nlohmann::json& object) : object_(object) {}

    const std::string& Text(const char* key) const override {
        auto it = object_.find(key);
        if (it == object_.end())
            throw CfgError(std::string("the key \"") + key + "\" is missing");
        if (!it->is_string())
            throw CfgError(std::string("\"") + key + "\" is not a text but " + it->type_name());
        return it->get_ref<const std::string&>();
    }

private:
    const nlohmann::json& object_;
};

// "ID 1002" when the record's id reads, for the error line.
std::string RecordName(const nlohmann::json& object, int index) {
    std::string name = "record " + std::to_string(index);
    auto it = object.is_object() ? object.find("ID") : object.end();
    if (it != object.end() && it->is_string())
        name += " (ID " + it->get<std::string>() + ")";
    return name;
}

}  // namespace

void BaseCfg::ReadRows(const ember::Resources& resources, const std::string& relPath,
                       const std::function<void(const CfgRow&)>& eachRow) {
    std::optional<std::string> text = resources.LoadText(relPath);
    if (!text)
        throw CfgError(relPath + ": the table file is missing");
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
            eachRow(JsonRow(element));
        } catch (const CfgError& e) {
            throw CfgError(file + ": " + RecordName(element, index) + ": " + e.what());
        }
        ++index;
    }
}

}  // namespace emberdeck
