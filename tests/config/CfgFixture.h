// A throw-away data dir with every table present (empty unless a test writes
// rows into it), so each test shows its fault with a row or two.
#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/res/Resources.h"
#include "engine/store/TempFolder.h"
#include "game/config/CfgMgr.h"
#include "game/config/CfgTables.h"

namespace emberdeck::test {

// One JSON record whose members are all text, written as the tables write them.
inline std::string Row(std::initializer_list<std::pair<const char*, std::string>> members) {
    // Row({{"ID", "5"}}) gives {"ID":"5"}. Numbers are quoted too, so callers pass them through
    // std::to_string.
    std::string out = "{";
    for (const auto& [key, value] : members) {
        // More than the opening brace means a member has been written already, so a comma goes
        // before this one.
        if (out.size() > 1)
            out += ",";
        out += "\"" + std::string(key) + "\":\"";
        // Only quotes and backslashes in values are escaped; keys go out as they are, and a value
        // must not hold a raw line break or other control character, which JSON forbids inside a
        // string.
        for (char c : value) {
            if (c == '"' || c == '\\')
                out += '\\';
            out += c;
        }
        out += "\"";
    }
    return out + "}";
}

// The rows must be finished JSON, such as Row returns; they are joined without a check. No rows at
// all still give a valid empty array.
inline std::string Array(const std::vector<std::string>& rows) {
    std::string out = "[\n";
    for (size_t i = 0; i < rows.size(); ++i)
        out += (i ? ",\n" : "") + rows[i];
    return out + "\n]\n";
}

// These tables exist once for all languages, directly under Cfg. The constructor writes exactly
// this list, so a table left out of it has no file unless a test writes one.
inline const std::vector<const char*>& SharedTables() {
    static const std::vector<const char*> names = {
        CfgTables::ManHighMade, CfgTables::ManLowMade,    CfgTables::Store,
        CfgTables::MonsterDoor, CfgTables::AchieveReward, CfgTables::StartCards,
        CfgTables::TravelShop,  CfgTables::CombineNew,    CfgTables::CombineDestroyNew,
        CfgTables::AutoMade,    CfgTables::NotManMade,    CfgTables::NotManDie,
        CfgTables::CardTree};
    return names;
}

// These tables have a copy for each language, under Cfg/Language and the language's name.
inline const std::vector<const char*>& LanguageTables() {
    static const std::vector<const char*> names = {
        CfgTables::Card,         CfgTables::CardBag,     CfgTables::TaskGroup, CfgTables::Task,
        CfgTables::IdeaGroup,    CfgTables::CardClass,   CfgTables::Achieve,   CfgTables::UIWord,
        CfgTables::AchieveGroup, CfgTables::TutorialWord};
    return names;
}

// The folder lives as long as the fixture, so whatever reads through resources must do so before
// the fixture is destroyed.
class CfgFixture {
public:
    // Every table as an empty array, for English and for the languages given.
    explicit CfgFixture(std::initializer_list<const char*> languages = {}) {
        // The empty tables are written first and resources is pointed at the folder last, so a
        // test only has to overwrite the tables it cares about.
        dir_ = ember::TempFolder::MakeUnique("ember_cfg");
        for (const char* t : SharedTables())
            WriteShared(t, "[]");
        AddLanguage("English");
        for (const char* lan : languages)
            AddLanguage(lan);
        resources.SetDataDir(dir_.string());
    }
    ~CfgFixture() {
        // With an error code remove_all reports a failure instead of throwing; an exception
        // leaving a destructor would end the whole test program.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Calling this for a language already present empties all its tables again, so rows are
    // written after it.
    void AddLanguage(const std::string& language) {
        for (const char* t : LanguageTables())
            WriteLanguage(language, t, "[]");
    }
    // Replaces the whole table, so several rows go in one call, joined by Array. The text isn't
    // checked, which lets a test write broken JSON on purpose.
    void WriteShared(const std::string& table, const std::string& text) {
        Write(std::filesystem::path("Cfg") / (table + ".json"), text);
    }
    void WriteLanguage(const std::string& language, const std::string& table,
                       const std::string& text) {
        Write(std::filesystem::path("Cfg") / "Language" / language / (table + ".json"), text);
    }
    // Makes the table missing, as opposed to empty. Removing one that is already gone is no error.
    void RemoveShared(const std::string& table) {
        std::filesystem::remove(dir_ / "Cfg" / (table + ".json"));
    }
    std::filesystem::path Dir() const { return dir_; }

    ember::Resources resources;

private:
    // Creates the folders on the way, so a new language needs no preparation. Binary mode keeps
    // line ends as given on every platform.
    void Write(const std::filesystem::path& rel, const std::string& text) {
        std::filesystem::create_directories((dir_ / rel).parent_path());
        std::ofstream(dir_ / rel, std::ios::binary) << text;
    }
    std::filesystem::path dir_;
};

// A complete, valid card row; tests that need an odd row build it with Row().
inline std::string CardRow(int id, const std::string& name = "card",
                           const std::string& damage = "0", const std::string& desc = "") {
    // The default damage "0" is a single value; a fighting card passes two, such as "2,5".
    return Row({{"ID", std::to_string(id)},
                {"IsCanStack", "1"},
                {"Priority", "0"},
                {"Name", name},
                {"Class", "1"},
                {"SellGold", "1"},
                {"ProvideFood", "0"},
                {"CostFood", "0"},
                {"Blood", "0"},
                {"AttackSpeed", "0"},
                {"DamageRange", damage},
                {"HitPercent", "0"},
                {"Desc", desc}});
}

// The name is built from the id, so a test can tell tasks apart by their text.
inline std::string TaskRow(int id, int type, int target = 0, int value = 1) {
    return Row({{"ID", std::to_string(id)},
                {"Name", "task " + std::to_string(id)},
                {"TaskType", std::to_string(type)},
                {"TargetCard", std::to_string(target)},
                {"TaskValue", std::to_string(value)}});
}

// An achievement; thresholds as the table writes them ("5;10;20").
inline std::string AchieveRow(int id, int type, int target, const std::string& thresholds) {
    // {0} is written literally; nothing is filled in here. The thresholds stay one text, so a test
    // can also pass a malformed list.
    return Row({{"ID", std::to_string(id)},
                {"Title", "achievement " + std::to_string(id)},
                {"Name", "reach {0}"},
                {"AchieveType", std::to_string(type)},
                {"TargetCard", std::to_string(target)},
                {"AchieveValueList", thresholds}});
}

inline std::string WordRow(int id, const std::string& word) {
    return Row({{"ID", std::to_string(id)}, {"Word", word}});
}

}  // namespace emberdeck::test
