// The composition root (see Game.h).
#include "game/Game.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/config/CfgMgr.h"
#include "game/config/LanguageSetting.h"
#include "game/core/EventClass.h"
#include "game/core/GameConst.h"
#include "game/economy/Economy.h"
#include "game/economy/EconomyLinks.h"
#include "game/economy/GameTimerMgr.h"
#include "game/economy/GameUIMgr.h"
#include "game/production/ProductionLinks.h"
#include "game/save/GameSaveLinks.h"
#include "game/save/LocalDataMgr.h"
#include "game/save/LocalKeys.h"
#include "game/table/CardLifeLogic.h"
#include "game/table/GameDataMgr.h"
#include "game/table/GameMgr.h"
#include "game/table/InitMgr.h"
#include "game/table/StackSceneMgr.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/ui/BaseAudioMgr.h"
#include "game/ui/Button.h"
#include "game/ui/DontDestroyMgr.h"
#include "game/ui/LanguagePanel.h"
#include "game/ui/LoginPanel.h"
#include "game/ui/Loom.h"
#include "game/ui/SettingPanel.h"
#include "game/ui/TimeSystem.h"
#include "game/ui/WordTips.h"

namespace emberdeck {

Game* Game::Ins = nullptr;

namespace {

// The language of this run: --lang when given, else the stored choice (on first
// use the device's language, stored at once). A stored value without tables is
// replaced by English for the run only, by the loader.
LocalLanguage ChooseLanguage(const std::string& wanted, ember::KeyValueStore& store) {
    if (auto lan = LocalLanguageFromName(wanted))
        return *lan;
    return CommonFunc::GetUseLanguage(store);
}

}  // namespace

Game::Game(ember::Engine& e, GameOptions o) : engine(e), options(std::move(o)) {
    Ins = this;
    GameConst::ResetRegion();
    ember::Node* root = engine.world.Root();

    cfgMgr = std::make_unique<CfgMgr>(engine.resources,
                                      ChooseLanguage(options.language, engine.Store()));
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
    if (!economyLinks)
        economyLinks = std::make_unique<EconomyLinks>();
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

    // UI glue: the main-thread queue, the delayed calls, notices and the settings.
    loom = std::make_unique<Loom>(engine.clock.Time());
    if (ember::Node* global = DontDestroyMgr::Create(root))
        sceneNodes_.push_back(global);
    wordTips = root->AddChild<WordTips>();
    sceneNodes_.push_back(wordTips);
    settingPanel = root->AddChild<SettingPanel>();
    sceneNodes_.push_back(settingPanel);
    settingPanel->openButton = economy->ui->settingBtnTrans;
    // The start screen has its own language box in its top right corner.
    auto* loginLanguage = login->AddChild<LanguagePanel>(-150.0f);
    loginLanguage->SetLocalPosition({740, 460, 0});
    economy->ui->settingPanel = settingPanel;
    economyLinks->settingPanelToggle = [this] { settingPanel->Toggle(); };
    economyLinks->wordTips = [](const std::string& text) {
        if (WordTips::Instance)
            WordTips::Instance->Show(text);
    };
    lateSteps.push_back([this] { loom->Update(engine.clock.Time()); });
    lateSteps.push_back([this] {
        if (TimeSystem::Instance)
            TimeSystem::Instance->Step(engine.clock.Time());
    });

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
        if (!(*it)->IsDestroyed())
            engine.world.Destroy(*it);
    engine.world.EndFrame();
    loom.reset();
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
    if (Ins == this)
        Ins = nullptr;
}

void Game::WireTableHooks() {
    TableHooks& h = stackSceneMgr->hooks;
    (void)h;  // each part wires its hooks here as it arrives
}

void Game::EnterMainScene() {
    if (inMainScene_)
        return;
    inMainScene_ = true;
    if (splash)
        splash->SetActive(false);
    if (gameMgr->loginPanel)
        gameMgr->loginPanel->SetActive(true);
    gameMgr->Start();
    if (audioMgr)
        audioMgr->PlayBgMusic(BgMusisType::Login);
}

bool Game::SaveOnQuit() {
    auto* timer = GameTimerMgr::Ins;
    if (!timer || !timer->isPlayingGame || !engine.routines.IsRunning(timer->countGameTimeCor))
        return false;
    if (TutorialMgr::Ins && TutorialMgr::Ins->isShowing)
        return false;
    return LocalDataMgr::Ins && LocalDataMgr::Ins->SaveGameData();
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
    for (size_t i = 0; i < lateSteps.size(); ++i)
        lateSteps[i]();
    engine.world.EndFrame();
}

}  // namespace emberdeck
