// A save manager on an in-memory store, linked to a small stand-in of the running
// game whose fields the tests set, and which records what the save reports.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../common/RecordingHost.h"
#include "../config/CfgFixture.h"
#include "engine/log/Log.h"
#include "engine/store/MemoryStore.h"
#include "game/config/CfgMgr.h"
#include "game/core/EventClass.h"
#include "game/rules/platform/ADSdkManager.h"
#include "game/rules/platform/AllSdkManager.h"
#include "game/rules/progress/AchieveMgr.h"
#include "game/save/LocalDataMgr.h"
#include "game/save/LocalKeys.h"
#include "game/view/tutorial/TutorialMgr.h"

namespace emberdeck {

// Wires a LocalDataMgr to an in-memory store and a fake game, so a test can set game state, call
// the save and check what came out. State flows in through the callbacks of Links(), and reports
// flow back by two routes: host calls that Record() decodes, and EventClass handlers that Listen()
// adds. Both end up in the plain vectors the tests compare. The event bus is shared by the whole
// process, so Listen() must be paired with EventClass::ClearAll() before the fake game dies.
struct FakeGame {
    std::vector<CardGroup> stacks;
    int days = 1;
    float timer = 0;
    int gold = 0;
    std::vector<int> gatheredPileIds{4000, 4002, 4004};

    std::vector<std::pair<std::string, int>> analytics;
    std::vector<int> newbie, killTen, newCards, starEvents;
    std::vector<float> music, audio;
    int stoneEvents = 0;
    std::vector<int64_t> scores;

    // The callbacks capture this and read the fields when called, so a test may change days or
    // stacks after the manager is built. The FakeGame must outlive that manager and stay at the
    // same address.
    SaveLinks Links() {
        SaveLinks l;
        l.curChapter = [] { return 1; };
        l.tableStacks = [this] { return stacks; };
        l.spendDays = [this] { return days; };
        l.yearTimer = [this] { return timer; };
        l.goldAmount = [this] { return gold; };
        l.gatheredPileIds = [this] { return gatheredPileIds; };
        return l;
    }

    // The reports the save sends reach a recording host through the real bridge.
    test::RecordingHost host;
    // Declared after host, so it is destroyed before the host it points to. Null until
    // ConnectHost() runs.
    std::unique_ptr<AllSdkManager> bridge;
    std::unique_ptr<ADSdkManager> sdk;

    void ConnectHost() {
        // Set before Start(), so that calls made while the bridge starts are recorded too.
        host.onCall = [this](const test::RecordingHost::Call& c) { Record(c); };
        bridge = std::make_unique<AllSdkManager>(&host, "com.emberdeck.test");
        bridge->Start();
        sdk = std::make_unique<ADSdkManager>();
    }
    // Reads a host call back as the report it carries.
    void Record(const test::RecordingHost::Call& c) {
        // A missing or non-string argument becomes an empty string; where a number is expected,
        // std::stoi then throws instead of recording a wrong value.
        auto text = [&c](size_t i) {
            const auto* s = i < c.args.size() ? std::get_if<std::string>(&c.args[i]) : nullptr;
            return s ? *s : std::string();
        };
        if (c.cls == "Firebase" && c.method == "SendEventWithParameter") {
            analytics.emplace_back(text(0), std::stoi(text(2)));
        } else if (c.cls == "Firebase" && c.method == "SendEvent") {
            const std::string name = text(0);
            // The prefix is 11 characters long and the number after it counts from 1 for task 100,
            // so "NewbieGuide2" is recorded as task 101.
            if (name.rfind("NewbieGuide", 0) == 0)
                newbie.push_back(100 + std::stoi(name.substr(11)) - 1);
            // The event carries only a name, so the id is found by trying each candidate; an event
            // for an id outside 500 to 506 leaves no entry.
            for (int id = 500; id <= 506; ++id)
                if (auto k = AchieveMgr::KillTenEventOf(id); k && name == k->name)
                    killTen.push_back(id);
        } else if (c.cls == "GpPayment" && c.method == "submitScore") {
            scores.push_back(std::get<int64_t>(c.args.at(0)));
        }
    }

    // Listens to the bus the save raises its events on.
    void Listen() {
        ConnectHost();
        EventClass::OnUpdateMagicStone.Add([this] { ++stoneEvents; });
        EventClass::OnAchiveStarAmountUpdate.Add([this](int s) { starEvents.push_back(s); });
        EventClass::OnGotNewCard.Add([this](int id) { newCards.push_back(id); });
        EventClass::OnBgMusicVolumeChanged.Add([this](float v) { music.push_back(v); });
        EventClass::OnAudioVolumeChanged.Add([this](float v) { audio.push_back(v); });
    }
};

// Reads the protected map of the in-memory store, so a test can compare all of it.
class InspectableStore : public ember::MemoryStore {
public:
    // This is a live view: copy it before an action if the state before and after is to be
    // compared.
    const std::map<std::string, Value>& Values() const { return values_; }
};

class SaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        ember::Log::SetQuiet(true);
        ember::Log::Clear();
        // Listening starts before the manager exists, so whatever it reports from its constructor
        // on is caught.
        game.Listen();
        mgr = std::make_unique<LocalDataMgr>(store, game.Links());
    }
    void TearDown() override {
        // The manager goes first, while its store, links and event handlers are still there.
        mgr.reset();
        ideaCfg.reset();
        EventClass::ClearAll();
        ember::Log::Clear();
        ember::Log::SetQuiet(false);
    }

    // A card table of idea cards, each teaching its tree entry: (entry, idea card).
    void TeachIdeas(const std::vector<std::pair<int, int>>& teaches) {
        std::vector<std::string> rows;
        for (auto [entry, idea] : teaches)
            rows.push_back(test::Row({{"ID", std::to_string(idea)},
                                      {"IsCanStack", "0"},
                                      {"Priority", std::to_string(entry)},
                                      {"Name", "idea"},
                                      {"Class", "4"},
                                      {"SellGold", "0"},
                                      {"ProvideFood", "0"},
                                      {"CostFood", "0"},
                                      {"Blood", "0"},
                                      {"AttackSpeed", "0"},
                                      {"DamageRange", "0"},
                                      {"HitPercent", "0"},
                                      {"Desc", ""}}));
        ideaTables.WriteLanguage("English", CfgTables::Card, test::Array(rows));
        ideaCfg = std::make_unique<CfgMgr>(ideaTables.resources, LocalLanguage::English);
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(ideaCfg->LastError().empty()) << ideaCfg->LastError();
    }

    static CardData Card(int id, ember::Vec3 pos = {}, int blood = 0) {
        CardData c;
        c.id = id;
        c.pos = pos;
        c.blood = blood;
        c.diePersonId = 1000;
        return c;
    }

    InspectableStore store;
    FakeGame game;
    TutorialMgr tutorial;  // not showing unless a test says so
    std::unique_ptr<LocalDataMgr> mgr;
    test::CfgFixture ideaTables;
    std::unique_ptr<CfgMgr> ideaCfg;
};

}  // namespace emberdeck
