// The year cycle and the economy put together (see Economy.h).
#include "game/Economy.h"

#include <initializer_list>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "game/kit/EffectMgr.h"
#include "game/rules/economy/CardBagItem.h"
#include "game/rules/economy/CardFactoryLogic.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/rules/economy/GoldBoxLogic.h"
#include "game/rules/economy/SellCardsLogic.h"
#include "game/rules/economy/StartCardFactory.h"
#include "game/rules/economy/YearEnd.h"
#include "game/rules/economy/YearMeal.h"
#include "game/rules/table/StackSceneMgr.h"
#include "game/view/economy/GameUIMgr.h"
#include "game/view/economy/RefreshCardsPanel.h"

namespace emberdeck {

Economy::Economy(ember::Engine& engine, ember::Node* tableRoot, ember::Node* uiRoot, int bagButtons)
    : engine_(engine) {
    ember::Node* world = engine.world.Root();
    timer = world->AddChild<GameTimerMgr>();
    meal = world->AddChild<YearMeal>();
    // Before the HUD: the year's end hears the card counter before the panels do.
    yearEnd = world->AddChild<YearEnd>(*meal);
    ui = (uiRoot ? uiRoot : world)->AddChild<GameUIMgr>(*meal, bagButtons);
    ui->Init(tableRoot);
    factory = (tableRoot ? tableRoot : world)->AddChild<CardFactoryLogic>();
    sell = std::make_unique<SellCardsLogic>(ui->sellBtn);
    const std::initializer_list<ember::Node*> made = {
        timer, meal, yearEnd, ui, ui->topRow, ui->effectsCanvas, ui->refreshCardsPanel, factory};
    for (ember::Node* n : made)
        nodes_.emplace_back(n);
    goldBox = std::make_unique<GoldBoxLogic>();
}

// Runs from the factory back to the timer. Get() gives null for a node already gone, for instance
// with its parent, so nothing is destroyed twice.
Economy::~Economy() {
    // Whatever the world has not destroyed yet goes now, so nothing reaches a
    // manager of a game that has ended.
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it)
        if (ember::Node* n = it->Get())
            engine_.world.Destroy(n);
    // Frees the nodes now, while sell and goldBox are still alive: members are destroyed only
    // after this body.
    engine_.world.EndFrame();
}

void Economy::WireTable(StackSceneMgr& scene) {
    scene.cardBagItems = ui->cardBagItems;
    scene.startCardFactory = factory->startCardFactory;
}

}  // namespace emberdeck
