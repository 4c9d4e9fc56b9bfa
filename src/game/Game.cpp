// The composition root (see Game.h).
#include "game/Game.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/config/CfgMgr.h"
#include "game/economy/Economy.h"
#include "game/economy/EconomyLinks.h"
#include "game/economy/GameUIMgr.h"
#include "game/production/ProductionLinks.h"
#include "game/save/GameSaveLinks.h"
#include "game/save/LocalDataMgr.h"
#include "game/save/LocalKeys.h"
#include "game/table/CardLifeLogic.h"
#include "game/table/EventClass.h"
#include "game/table/GameConst.h"
#include "game/table/GameDataMgr.h"
#include "game/table/GameMgr.h"
#include "game/table/InitMgr.h"
#include "game/table/StackSceneMgr.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/ui/BaseAudioMgr.h"
#include "game/ui/Button.h"
#include "game/ui/LoginPanel.h"

namespace emberdeck {

Game* Game::Ins = nullptr;

namespace {

LocalLanguage ChooseLanguage(const std::string& wanted, const ember::KeyValueStore& store) {
    for (int i = 0; i < kLocalLanguageCount; ++i)
        if (!wanted.empty() && LocalLanguageName(static_cast<LocalLanguage>(i)) == wanted)
            return static_cast<LocalLanguage>(i);
    const int stored = store.GetInt(LocalKeys::UseLanguage, 0);
    return stored >= 0 && stored < kLocalLanguageCount ? static_cast<LocalLanguage>(stored) : LocalLanguage::English;
}

}  // namespace

Game::Game(ember::Engine& e, GameOptions o) : engine(e), options(std::move(o)) {
    Ins = this;
    GameConst::ResetRegion();
    ember::Node* root = engine.world.Root();

    cfgMgr = std::make_unique<CfgMgr>(engine.resources, ChooseLanguage(options.language, engine.Store()));
    localDataMgr = std::make_unique<LocalDataMgr>(engine.Store(), GameSaveLinks());
    audioMgr = std::make_unique<BaseAudioMgr>(engine.Audio());
    gameDataMgr = std::make_unique<GameDataMgr>();
    productionLinks = std::make_unique<ProductionLinks>();
    tutorialMgr = root->AddChild<TutorialMgr>();
    sceneNodes_.push_back(tutorialMgr);

    // The table: the card canvas, the drag plane and the borders. Hidden until a game starts.
    stackSceneRoot = root->AddChild<ember::Node>("StackScene");
    sceneNodes_.push_back(stackSceneRoot);
    stackSceneMgr = std::make_unique<StackSceneMgr>(engine, stackSceneRoot);
    cardLifeLogic = std::make_unique<CardLifeLogic>(engine, stackSceneMgr->cardsRoot);
    WireTableHooks();

    // The year cycle and the economy: the clock, the HUD and its panels, the top
    // row with the sell button and the card bags. The HUD shows with the table.
    if (!economyLinks) economyLinks = std::make_unique<EconomyLinks>();
    economy = std::make_unique<Economy>(engine, stackSceneRoot, root);
    economy->WireTable(*stackSceneMgr);
    economy->ui->SetActive(false);

    auto* login = root->AddChild<LoginPanel>();
    sceneNodes_.push_back(login);
    gameMgr = std::make_unique<GameMgr>();
    gameMgr->loginPanel = login;
    gameMgr->stackSceneRoot = stackSceneRoot;
    gameMgr->continueLastBtn = login->continueBtn;
    gameMgr->gameUICanvasObj = economy->ui;
    gameMgr->gameUIObj = economy->ui;

    // The splash screen: only the start-up object runs until it opens the main scene.
    auto* splashCanvas = root->AddChild<ember::Canvas>("Splash", ember::CanvasMode::Screen);
    splashCanvas->sortOrder = 100;
    auto* splashBg = splashCanvas->AddChild<ember::Image>("Bg");
    splashBg->SetSize({ember::Canvas::kReferenceWidth, ember::Canvas::kReferenceHeight});
    splashBg->color = ember::Color{0.08f, 0.06f, 0.05f, 1};
    splash = splashCanvas;
    sceneNodes_.push_back(splash);
    initMgr = root->AddChild<InitMgr>();
    sceneNodes_.push_back(initMgr);
    initMgr->waitTime = options.splashSeconds;
    initMgr->isSkipSDK = options.noHost;
    initMgr->loadMainScene = [this] { EnterMainScene(); };

    stackSceneRoot->SetActive(false);
    login->SetActive(false);
}

Game::~Game() {
    economy.reset();
    // Other parts' nodes and managers go first; the table's managers last.
    for (auto it = sceneNodes_.rbegin(); it != sceneNodes_.rend(); ++it)
        if (!(*it)->IsDestroyed()) engine.world.Destroy(*it);
    engine.world.EndFrame();
    gameMgr.reset();
    cardLifeLogic.reset();
    stackSceneMgr.reset();
    gameDataMgr.reset();
    audioMgr.reset();
    productionLinks.reset();
    economyLinks.reset();
    localDataMgr.reset();
    cfgMgr.reset();
    EventClass::ClearAll();
    GameConst::ResetRegion();
    if (Ins == this) Ins = nullptr;
}

void Game::WireTableHooks() {
    TableHooks& h = stackSceneMgr->hooks;
    (void)h;  // each part wires its hooks here as it arrives
}

void Game::EnterMainScene() {
    if (inMainScene_) return;
    inMainScene_ = true;
    if (splash) splash->SetActive(false);
    if (gameMgr->loginPanel) gameMgr->loginPanel->SetActive(true);
    gameMgr->Start();
    if (audioMgr) audioMgr->PlayBgMusic(BgMusisType::Login);
}

void Game::Frame(float realDelta) {
    engine.clock.Advance(realDelta);
    engine.input.Dispatch();
    engine.input.DispatchKeys();
    engine.world.UpdateAll();
    stackSceneMgr->UpdateCards(engine.clock.DeltaTime());
    engine.physics.Step(engine.clock.DeltaTime());
    engine.routines.StepAll();
    engine.tweens.StepAll(engine.clock.DeltaTime(), engine.clock.UnscaledDeltaTime());
    for (size_t i = 0; i < lateSteps.size(); ++i) lateSteps[i]();
    engine.world.EndFrame();
}

}  // namespace emberdeck
