// A card table and a card tree written for one test, loaded into a CfgMgr, with
// an engine whose world the tree map and the idea panels hang in.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../config/CfgFixture.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "game/config/CfgMgr.h"

namespace emberdeck::test {

// One tree entry: the made card and its ingredients (card id, count).
struct TreeSpec {
    int made;
    std::vector<std::pair<int, int>> ingredients;
    std::vector<int> parents = {};
};

inline std::string TreeRow(const TreeSpec& t) {
    std::string children, parents;
    for (auto [id, n] : t.ingredients)
        children += (children.empty() ? "" : "+") + std::to_string(id) + "x" + std::to_string(n);
    for (int p : t.parents)
        parents += (parents.empty() ? "" : "%") + std::to_string(p);
    return Row({{"ID", std::to_string(t.made)},
                {"ChildCardsIdList", children.empty() ? "0" : children},
                {"ParentCardsIdList", parents.empty() ? "None" : parents}});
}

// A card row with a name, class, price, food, priority and description of its own.
inline std::string NamedCardRow(int id, const std::string& name, int cls = 3, int sell = 1,
                                int food = 0, int priority = 0, const std::string& desc = "") {
    return Row({{"ID", std::to_string(id)},
                {"IsCanStack", "0"},
                {"Priority", std::to_string(priority)},
                {"Name", name},
                {"Class", std::to_string(cls)},
                {"SellGold", std::to_string(sell)},
                {"ProvideFood", std::to_string(food)},
                {"CostFood", "0"},
                {"Blood", "0"},
                {"AttackSpeed", "0"},
                {"DamageRange", "0"},
                {"HitPercent", "0"},
                {"Desc", desc}});
}

class TreeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ember::Log::SetQuiet(true);
        ember::Log::Clear();
    }
    void TearDown() override {
        cfgMgr.reset();
        engine.reset();
        ember::Log::Clear();
        ember::Log::SetQuiet(false);
    }
    // Writes the cards (every id the tree names gets a row "card <id>" unless
    // cards names it) and the tree, then loads them.
    void Load(const std::vector<TreeSpec>& tree, std::map<int, std::string> names = {}) {
        std::vector<std::string> treeRows, cardRows;
        std::map<int, std::string> all = names;
        for (const TreeSpec& t : tree) {
            treeRows.push_back(TreeRow(t));
            all.emplace(t.made, "card " + std::to_string(t.made));
            for (auto [id, n] : t.ingredients)
                all.emplace(id, "card " + std::to_string(id));
        }
        for (const auto& [id, name] : all)
            cardRows.push_back(NamedCardRow(id, name));
        cfg.WriteShared(CfgTables::CardTree, Array(treeRows));
        cfg.WriteLanguage("English", CfgTables::Card, Array(cardRows));
        ember::EngineConfig ec;
        ec.dataDir = cfg.Dir().string();
        engine = std::make_unique<ember::Engine>(ec);
        cfgMgr = std::make_unique<CfgMgr>(cfg.resources, LocalLanguage::English);
        ASSERT_TRUE(cfgMgr->LastError().empty()) << cfgMgr->LastError();
    }

    CfgFixture cfg;
    std::unique_ptr<ember::Engine> engine;
    std::unique_ptr<CfgMgr> cfgMgr;
};

}  // namespace emberdeck::test
