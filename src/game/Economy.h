// The year cycle and the economy put together: the clock, the year's end and its meal, the
// HUD with its panels, the top row, the card bags, selling and the gold box, made in the
// world and wired to the table. The composition root makes one and drops it
// with the game.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace ember {
class Engine;
class Node;
}  // namespace ember

namespace emberdeck {

class CardFactoryLogic;
class GameTimerMgr;
class GameUIMgr;
class GoldBoxLogic;
class SellCardsLogic;
class StackSceneMgr;
class YearEnd;
class YearMeal;

class Economy {
public:
    // tableRoot: the table's scene root (the top row and the bags lie on it);
    // uiRoot: where the HUD canvas goes. Either may be none (the world root).
    Economy(ember::Engine& engine, ember::Node* tableRoot = nullptr, ember::Node* uiRoot = nullptr,
            int bagButtons = 6);
    ~Economy();
    Economy(const Economy&) = delete;
    Economy& operator=(const Economy&) = delete;

    // Hands the table what it asks of selling, buying, the bags, the starting
    // pack, the smoke and the HUD, and lets the save read the clock.
    void WireTable(StackSceneMgr& scene);

    GameTimerMgr* timer = nullptr;
    YearMeal* meal = nullptr;
    YearEnd* yearEnd = nullptr;
    GameUIMgr* ui = nullptr;
    CardFactoryLogic* factory = nullptr;
    std::unique_ptr<SellCardsLogic> sell;
    std::unique_ptr<GoldBoxLogic> goldBox;

private:
    ember::Engine& engine_;
    std::vector<ember::Ref<ember::Node>> nodes_;  // what it put in the world
};

}  // namespace emberdeck
