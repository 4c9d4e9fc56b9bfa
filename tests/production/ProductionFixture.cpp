// The production test table (see ProductionFixture.h).
#include "ProductionFixture.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/kit/EffectMgr.h"

namespace emberdeck::test {

// Builds a live game around the rows a test has written and drives it in fixed frames. Content
// must be written before Start, which makes the engine, then the game, then a stand-alone manager
// wherever a static instance is still null. Stack puts cards on that table through CardLifeLogic,
// Run steps the game and moves now_ forward, and the other helpers read the outcome. Those helpers
// reach the table through the static instances or through the game, so nothing below Start works
// before it has run.
std::string Card(int id, int sellGold, int blood, int provideFood) {
    return CardRowOf({.id = id, .sellGold = sellGold, .provideFood = provideFood, .blood = blood});
}

void ProductionTest::SetUp() {
    ember::Log::SetQuiet(true);
    ember::Log::Clear();
}

void ProductionTest::TearDown() {
    game.reset();
    // The explicit loop fixes the order, which clearing the vector would not promise.
    // CardLifeLogic was built on a node from StackSceneMgr, so it has to go first, and the engine
    // they were both given goes after the loop.
    while (!owned.empty())
        owned.pop_back();  // last made, first gone
    engine.reset();
    ember::Log::Clear();
}

void ProductionTest::Cards(const std::vector<std::string>& rows) {
    // The language here has to match options.language and the one handed to CfgMgr in Start.
    cfg.WriteLanguage("English", CfgTables::Card, Array(rows));
}

template <class T, class... Args>
static void Own(std::vector<std::shared_ptr<void>>& owned, Args&&... args) {
    // A shared_ptr<void> made from make_shared<T> still destroys a T, so managers of unrelated
    // types can share one list.
    owned.push_back(std::make_shared<T>(std::forward<Args>(args)...));
}

void ProductionTest::Start() {
    engine = std::make_unique<ember::Engine>(TestEngineConfig(cfg.Dir().string()));
    GameOptions options;
    options.headless = true;
    options.noHost = true;
    options.language = "English";
    game = std::make_unique<Game>(*engine, options);
    game->stackSceneRoot->SetActive(true);  // the table as a game shows it
    if (!CfgMgr::Instance)
        Own<CfgMgr>(owned, engine->resources, LocalLanguage::English);
    if (!GameDataMgr::Ins)
        Own<GameDataMgr>(owned);
    if (!StackSceneMgr::Ins) {
        auto* root = engine->world.Root()->AddChild<ember::Node>("StackSceneRoot");
        Own<StackSceneMgr>(owned, *engine, root);
    }
    if (!CardLifeLogic::Ins)
        Own<CardLifeLogic>(owned, *engine, StackSceneMgr::Ins->cardsRoot);
    // The world tree holds this node as a child, so the entry gets an empty deleter and popping it
    // in TearDown deletes nothing.
    if (!GameTimerMgr::Ins)
        owned.push_back(std::shared_ptr<GameTimerMgr>(
            engine->world.Root()->AddChild<GameTimerMgr>(), [](GameTimerMgr*) {}));
    if (!TutorialMgr::Ins)
        owned.push_back(std::shared_ptr<TutorialMgr>(engine->world.Root()->AddChild<TutorialMgr>(),
                                                     [](TutorialMgr*) {}));
    if (!EffectMgr::Ins)
        owned.push_back(std::shared_ptr<EffectMgr>(engine->world.Root()->AddChild<EffectMgr>(),
                                                   [](EffectMgr*) {}));
    // Puffs stay, so a test can count every one shown.
    EffectMgr::Ins->smokeLifeTime = 1e5f;
    ASSERT_TRUE(CfgMgr::Instance->LastError().empty()) << CfgMgr::Instance->LastError();
    ember::Log::Clear();
}

int ProductionTest::Smokes() const {
    int n = 0;
    // The scale is compared exactly with kSmallScale, so puffs of another size are left out.
    for (ember::Node* puff : EffectMgr::Ins->root->Children())
        if (!puff->IsDestroyed() && puff->Name() == "SmokeEffect" &&
            puff->LocalScale().x == EffectMgr::kSmallScale)
            ++n;
    return n;
}

emberdeck::Card* ProductionTest::Stack(const std::vector<int>& ids, ember::Vec3 pos) {
    std::vector<CardData> list;
    for (int id : ids)
        list.push_back(FreshCardData(id, pos));
    return CardLifeLogic::Ins->CreateCardGroupByData(list, true);
}

void ProductionTest::Run(float seconds) {
    // Rounds to the nearest frame, since float error could make a cast drop one: 0.1 s gives 6
    // steps. now_ then grows by the frames run, not by the seconds asked for.
    const int frames = static_cast<int>(std::lround(seconds / kStep));
    for (int i = 0; i < frames; ++i)
        game->Frame(kStep);
    now_ += frames * kStep;
}

int ProductionTest::CountOf(int id) const {
    return static_cast<int>(CardsOf(id).size());
}

std::vector<emberdeck::Card*> ProductionTest::CardsOf(int id) const {
    return LiveCardsOf(id);
}

bool ProductionTest::BarShown(const emberdeck::Card* c) const {
    return c->timerRoot && c->timerRoot->ActiveSelf();
}

float ProductionTest::BarFill(const emberdeck::Card* c) const {
    // A card without a bar image gives -1, which cannot be mistaken for an empty bar at 0.
    return c->timeProImage ? c->timeProImage->fillAmount : -1;
}

}  // namespace emberdeck::test
