// The scenario tier: every tests/scenarios/<group>/<case>.script is played by the
// headless driver on a data folder that holds only the Cfg tables (the shipped
// ones with the group's fixture/ laid over them), and its "#expect" lines are
// checked against the dump written last before them. Runner lines the driver
// ignores as comments:
//   #expect PATH OP VALUE   (ScenarioCheck.h)
//   #restart                a new Game on the same save folder, as after quitting
//   #error TEXT             the run must stop with an error that contains TEXT
//   #seed N                 the seed of the sessions that follow (default 1)
//   #with-tutorial          the sessions start as a player's own launch: the
//                           tutorial runs until finished (otherwise they start
//                           as with --skip-tutorial, on the start screen)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "ScenarioCheck.h"
#include "ScenarioSession.h"
#include "engine/log/Log.h"
#include "engine/store/TempFolder.h"

namespace fs = std::filesystem;

namespace {

struct Case {
    std::string group, name;
    fs::path script;
};

std::vector<Case> FindCases() {
    std::vector<Case> cases;
    for (auto& g : fs::directory_iterator(EMBER_TEST_DIR)) {
        if (!g.is_directory())
            continue;
        for (auto& f : fs::directory_iterator(g.path()))
            if (f.path().extension() == ".script")
                cases.push_back({g.path().filename().string(), f.path().stem().string(), f.path()});
    }
    std::sort(cases.begin(), cases.end(),
              [](const Case& a, const Case& b) { return a.script < b.script; });
    return cases;
}

// The group's data folder: the shipped Cfg tables, the group's fixture over them,
// and nothing else (no pictures, no sounds).
fs::path GroupData(const std::string& group) {
    // One folder per run, gone when it ends, so runs do not pile up folders.
    static const ember::TempFolder root("ember-scenarios");
    const fs::path dir = root.Path() / group / "data";
    static std::set<std::string> made;  // each group's copy is made once per run
    if (made.count(group))
        return dir;
    made.insert(group);
    fs::create_directories(dir);
    fs::copy(fs::path(EMBER_DATA_DIR) / "Cfg", dir / "Cfg", fs::copy_options::recursive);
    fs::path fixture = fs::path(EMBER_TEST_DIR) / group / "fixture";
    if (fs::exists(fixture))
        fs::copy(fixture, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return dir;
}

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.script.string();
}

class Scenario : public testing::TestWithParam<Case> {};

TEST_P(Scenario, Plays) {
    const Case& c = GetParam();
    ember::Log::SetQuiet(true);
    ember::Log::Clear();
    const fs::path data = GroupData(c.group);
    const fs::path save = data.parent_path() / ("save-" + c.name);
    fs::remove_all(save);
    fs::create_directories(save);

    std::ifstream in(c.script);
    ASSERT_TRUE(in) << c.script;
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);

    uint64_t seed = 1;
    std::string wantError;
    bool withTutorial = false;
    for (const std::string& l : lines) {
        if (l.rfind("#error ", 0) == 0)
            wantError = l.substr(7);
        if (l.rfind("#with-tutorial", 0) == 0)
            withTutorial = true;
    }

    std::ostringstream out;
    std::unique_ptr<scenario::Session> session;
    std::string pending;
    int pendingFirst = 1;
    nlohmann::json lastDump;
    bool haveDump = false;
    std::string runError;
    size_t dumpsRead = 0;

    // Runs the lines gathered so far and reads the dumps they wrote.
    auto flush = [&]() -> bool {
        if (!session)
            session = std::make_unique<scenario::Session>(data, save, seed, out, withTutorial);
        std::istringstream part(pending);
        pending.clear();
        const int status = session->driver->Run(part, runError, pendingFirst);
        std::istringstream dumps(out.str());
        size_t n = 0;
        for (std::string d; std::getline(dumps, d); ++n)
            if (n >= dumpsRead) {
                lastDump = nlohmann::json::parse(d);
                haveDump = true;
            }
        dumpsRead = n;
        return status == 0;
    };

    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        const int lineNo = static_cast<int>(i) + 1;
        if (pending.empty())
            pendingFirst = lineNo;
        if (l.rfind("#expect ", 0) == 0) {
            if (!flush())
                break;
            ASSERT_TRUE(haveDump) << c.script << ":" << lineNo << ": no dump before this line";
            std::string problem = scenario::Check(lastDump, l.substr(8));
            EXPECT_EQ(problem, "") << c.script << ":" << lineNo << ": " << l.substr(8);
            continue;
        }
        if (l.rfind("#restart", 0) == 0) {
            if (!flush())
                break;
            session.reset();
            continue;
        }
        if (l.rfind("#seed ", 0) == 0)
            seed = std::stoull(l.substr(6));
        pending += l + "\n";
        if (i + 1 == lines.size())
            flush();
    }
    if (wantError.empty())
        EXPECT_EQ(runError, "") << c.script;
    else
        EXPECT_NE(runError.find(wantError), std::string::npos)
            << c.script << ": wanted an error with '" << wantError << "', got '" << runError << "'";
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    std::string n = info.param.group + "_" + info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Scripts, Scenario, testing::ValuesIn(FindCases()), CaseName);

}  // namespace
