// A save manager on an in-memory store, linked to a small stand-in of the running
// game whose fields the tests set, and which records what the save reports.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../config/CfgFixture.h"
#include "engine/log/Log.h"
#include "engine/store/MemoryStore.h"
#include "game/config/CfgMgr.h"
#include "game/core/EventClass.h"
#include "game/save/LocalDataMgr.h"
#include "game/save/LocalKeys.h"
#include "game/tutorial/TutorialMgr.h"

namespace emberdeck {

struct FakeGame {
    std::vector<CardGroup> stacks;
    int days = 1;
    float timer = 0;
    int gold = 0;
    std::vector<int> manLowMadeIds{1, 2, 3};

    std::vector<std::pair<std::string, int>> analytics;
    std::vector<int> newbie, killTen, newCards, starEvents;
    std::vector<float> music, audio;
    int stoneEvents = 0;
    std::vector<int64_t> scores;
    bool scoreThrows = false;

    SaveLinks Links() {
        SaveLinks l;
        l.curChapter = [] { return 1; };
        l.tableStacks = [this] { return stacks; };
        l.spendDays = [this] { return days; };
        l.yearTimer = [this] { return timer; };
        l.goldAmount = [this] { return gold; };
        l.analytics = [this](const std::string& e, int v) { analytics.emplace_back(e, v); };
        l.newbieEvent = [this](int id) { newbie.push_back(id); };
        l.killTenEvent = [this](int id) { killTen.push_back(id); };
        l.uploadScore = [this](int64_t s) {
            if (scoreThrows)
                throw std::runtime_error("no network");
            scores.push_back(s);
        };
        l.manLowMadeIds = [this] { return manLowMadeIds; };
        return l;
    }

    // Listens to the bus the save raises its events on.
    void Listen() {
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
    const std::map<std::string, Value>& Values() const { return values_; }
};

class SaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        ember::Log::SetQuiet(true);
        ember::Log::Clear();
        game.Listen();
        mgr = std::make_unique<LocalDataMgr>(store, game.Links());
    }
    void TearDown() override {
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
