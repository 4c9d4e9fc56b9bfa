// The composition root (see Game.h).
#include "game/Game.h"

#include "game/GameSaveLinks.h"
#include "game/MusicWatch.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Economy.h"
#include "game/Progress.h"
#include "game/config/CfgMgr.h"
#include "game/config/LanguageSetting.h"
#include "game/core/EventClass.h"
#include "game/core/GameConst.h"
#include "game/kit/BaseAudioMgr.h"
#include "game/kit/Button.h"
#include "game/kit/DontDestroyMgr.h"
#include "game/kit/Loom.h"
#include "game/kit/SaveNotice.h"
#include "game/kit/TimeSystem.h"
#include "game/kit/UIFixMgr.h"
#include "game/kit/UIWordItem.h"
#include "game/kit/ViewSettings.h"
#include "game/kit/WordTips.h"
#include "game/rules/combat/CardFights.h"
#include "game/rules/combat/MonsterAndPersonLogic.h"
#include "game/rules/combat/MonsterDoorLogic.h"
#include "game/rules/combat/RecoverLifeLogic.h"
#include "game/rules/combat/TravelShopLogic.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/rules/economy/YearEnd.h"
#include "game/rules/economy/YearMeal.h"
#include "game/rules/hand/CardDrag.h"
#include "game/rules/hand/CardDrop.h"
#include "game/rules/platform/ADSdkManager.h"
#include "game/rules/platform/AllSdkManager.h"
#include "game/rules/platform/DesktopHost.h"
#include "game/rules/production/CardProduction.h"
#include "game/rules/table/CardHold.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/GameDataMgr.h"
#include "game/rules/table/StackSceneMgr.h"
#include "game/save/LocalDataMgr.h"
#include "game/save/LocalKeys.h"
#include "game/view/economy/GameUIMgr.h"
#include "game/view/platform/GameSdkPanel.h"
#include "game/view/platform/NetworkTipsPanel.h"
#include "game/view/platform/RewardAdScreen.h"
#include "game/view/platform/StorePanel.h"
#include "game/view/platform/TimeToRestPanel.h"
#include "game/view/progress/BaiKePanel.h"
#include "game/view/progress/CardInfoPanel.h"
#include "game/view/progress/IdeaDetailPanel.h"
#include "game/view/progress/LeftInfoPanel.h"
#include "game/view/start/GameMgr.h"
#include "game/view/start/InitMgr.h"
#include "game/view/start/KeySelection.h"
#include "game/view/start/LanguagePanel.h"
#include "game/view/start/LoginPanel.h"
#include "game/view/start/SettingPanel.h"
#include "game/view/tutorial/TutorialMgr.h"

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

Game::Game(ember::Engine& e, GameOptions o)
    : engine(e), options(std::move(o)), sceneNodes_(e.world) {
    Ins = this;
    GameConst::ResetRegion();
    ember::Node* root = engine.world.Root();

    cfgMgr = std::make_unique<CfgMgr>(engine.resources,
                                      ChooseLanguage(options.language, engine.Store()));
    // A game on half its tables has blank buttons and cards without rules: it is not
    // offered at all, and the splash screen says why.
    tablesFault_ = cfgMgr->LastError();
    localDataMgr = std::make_unique<LocalDataMgr>(engine.Store(), GameSaveLinks());
    audioMgr = std::make_unique<BaseAudioMgr>(engine.Audio(), engine.Config().seed);
    gameDataMgr = std::make_unique<GameDataMgr>();
    // Screen fitting comes first: every panel built after it registers its
    // full-width backgrounds and edge groups with it.
    uiFixMgr = sceneNodes_.Keep(root->AddChild<UIFixMgr>(&engine.camera));
    tutorialMgr = sceneNodes_.Keep(root->AddChild<TutorialMgr>());
    if (options.tutorial == TutorialLaunch::Skip) {
        ember::KeyValueStore& store = engine.Store();
        if (store.GetInt(TutorialMgr::FinishTutorial, 0) < kTutorialStepCount) {
            store.SetInt(TutorialMgr::FinishTutorial, kTutorialStepCount);
            store.Save();
        }
    }

    // The table: the card canvas, the drag plane and the borders. Hidden until a game starts.
    stackSceneRoot = sceneNodes_.Keep(root->AddChild<ember::Node>("StackScene"));
    cardHold = std::make_unique<CardHold>();
    stackSceneMgr = std::make_unique<StackSceneMgr>(engine, stackSceneRoot);
    cardLifeLogic = std::make_unique<CardLifeLogic>(engine, stackSceneMgr->cardsRoot);
    monsterAndPersonLogic = std::make_unique<MonsterAndPersonLogic>();
    cardFights = std::make_unique<CardFights>();
    cardProduction = std::make_unique<CardProduction>();
    recoverLifeLogic = std::make_unique<RecoverLifeLogic>();
    cardDrop = std::make_unique<CardDrop>();
    cardDrag = std::make_unique<CardDrag>();
    // At a new year the last year's shop leaves and the new one comes before the
    // year's door opens: the shop is made first, so it hears the year first.
    travelShopLogic = std::make_unique<TravelShopLogic>();
    monsterDoorLogic = std::make_unique<MonsterDoorLogic>();
    uiFixMgr->BuildTableFrame(stackSceneRoot);

    // The year cycle and the economy: the clock, the HUD and its panels, the top
    // row with the sell button and the card bags. The HUD shows with the table.
    economy = std::make_unique<Economy>(engine, stackSceneRoot, root);
    economy->WireTable(*stackSceneMgr);
    economy->ui->SetActive(false);
    progress = std::make_unique<Progress>(engine, economy->ui);
    // The idea detail panel opens beside the left info panel, over its shade; the
    // held card's description comes next. The HUD's own panels (the meal, the
    // selling phase, the game over) cover both.
    auto* ideaDetail = economy->ui->AddChild<IdeaDetailPanel>();
    economy->ui->ideaDetailPanel = ideaDetail;
    auto* cardInfo = economy->ui->AddChild<CardInfoPanel>();
    if (progress->leftInfoPanel) {
        ideaDetail->SetSiblingIndex(progress->leftInfoPanel->SiblingIndex() + 1);
        cardInfo->SetSiblingIndex(ideaDetail->SiblingIndex() + 1);
    }

    // The encyclopedia opens from the start screen, over it; the start screen
    // shows its entry once it is there.
    baiKePanel = sceneNodes_.Keep(root->AddChild<BaiKePanel>());
    auto* login = sceneNodes_.Keep(root->AddChild<LoginPanel>());
    gameMgr = std::make_unique<GameMgr>();
    gameMgr->loginPanel = login;
    gameMgr->stackSceneRoot = stackSceneRoot;
    gameMgr->continueLastBtn = login->continueBtn;
    gameMgr->gameUICanvasObj = economy->ui;
    gameMgr->gameUIObj = economy->ui;

    // UI glue: the main-thread queue, the delayed calls, notices and the settings.
    loom = std::make_unique<Loom>(engine.clock.Time());
    if (ember::Node* global = DontDestroyMgr::Create(root))
        sceneNodes_.Keep(global);
    wordTips = sceneNodes_.Keep(root->AddChild<WordTips>());
    // The platform: the host bridge and its facade, the gate, the store, the break
    // offer, the network notice, and the desktop's advert screen.
    ember::Host* host = options.host;
    if (!host && !options.noHost) {
        ownHost = std::make_unique<DesktopHost>(engine.Config().saveDir, &engine.Store());
        host = ownHost.get();
    }
    allSdkManager = std::make_unique<AllSdkManager>(host, options.packageName);
    allSdkManager->isSkipSDK = options.noHost;
    adSdkManager = std::make_unique<ADSdkManager>();
    gameSdkPanel = sceneNodes_.Keep(root->AddChild<GameSdkPanel>());
    timeToRestPanel = sceneNodes_.Keep(root->AddChild<TimeToRestPanel>());
    storePanel = sceneNodes_.Keep(root->AddChild<StorePanel>());
    rewardAdScreen = sceneNodes_.Keep(root->AddChild<RewardAdScreen>());
    networkTipsPanel = sceneNodes_.Keep(root->AddChild<NetworkTipsPanel>());
    networkTipsPanel->quitGame = [this] { RequestQuit(); };
    settingPanel = sceneNodes_.Keep(root->AddChild<SettingPanel>());
    settingPanel->openButton = economy->ui->settingBtnTrans;
    settingPanel->startButton = login->settingBtn;
    keySelection = sceneNodes_.Keep(root->AddChild<KeySelection>());
    // The start screen has its own language box in its top right corner.
    login->languagePanel = login->languageCorner->AddChild<LanguagePanel>(-150.0f);
    lateSteps.push_back([this] { loom->Update(engine.clock.Time()); });
    lateSteps.push_back([this] {
        if (TimeSystem::Instance)
            TimeSystem::Instance->Step(engine.clock.Time());
    });
    // Saves that fail are told on the notice line once the splash is gone.
    saveNotice = std::make_unique<SaveNotice>(engine.Store());
    lateSteps.push_back([this] {
        if (inMainScene_)
            saveNotice->Step(engine.clock.RealTime());
    });

    // The splash screen: only the start-up object runs until it opens the main scene.
    auto* splashCanvas = root->AddChild<ember::Canvas>("Splash", ember::CanvasMode::Screen);
    splashCanvas->sortOrder = 100;
    BuildSplash(splashCanvas);
    splash = sceneNodes_.Keep(splashCanvas);
    initMgr = sceneNodes_.Keep(root->AddChild<InitMgr>());
    initMgr->waitTime = options.splashSeconds;
    initMgr->loadMainScene = [this] { EnterMainScene(); };

    // The bridge starts before the first frame.
    allSdkManager->Start();

    // The player's size for text and buttons, and less motion, over everything built.
    ViewSettings::Load(engine.Store());
    ViewSettings::Apply(engine.world.Root());

    stackSceneRoot->SetActive(false);
    login->SetActive(false);
}

Game::~Game() {
    // A host answers on its own threads, also while the game is taken apart: from
    // here on its answers are dropped, and nothing writes into the queue as it goes.
    if (loom)
        loom->Close();
    // The members go by themselves: the scene objects first, then the managers
    // newest first. What is left is the state every game shares.
    EventClass::ClearAll();
    GameConst::ResetRegion();
    if (Ins == this)
        Ins = nullptr;
}

void Game::BuildSplash(ember::Canvas* canvas) {
    // The title art over a dark ground, and a line saying the game is loading.
    constexpr ember::Color kGround{0.08f, 0.06f, 0.05f, 1};
    constexpr ember::Color kTitle{0.96f, 0.66f, 0.3f, 1};
    constexpr ember::Color kLine{0.85f, 0.78f, 0.66f, 1};
    constexpr int kTitleWord = 11, kLoadingWord = 27;
    auto* bg = canvas->AddChild<ember::Image>("Bg");
    bg->SetSize({ember::Canvas::kReferenceWidth, ember::Canvas::kReferenceHeight});
    bg->color = kGround;
    bg->raycastTarget = true;
    uiFixMgr->AddBigBg(bg);
    auto* emblem = canvas->AddChild<ember::Text>("Emblem");
    emblem->SetSize({320, 260});
    emblem->SetLocalPosition({0, 170, 0});
    emblem->fontSize = 220;
    emblem->text = "🔥";
    emblem->wrap = false;
    auto* title = canvas->AddChild<UIWordItem>(kTitleWord, "Title");
    title->SetSize({1400, 190});
    title->SetLocalPosition({0, -50, 0});
    title->fontSize = 150;
    title->bold = true;
    title->color = kTitle;
    title->wrap = false;
    if (!tablesFault_.empty()) {
        // The interface texts may be what is broken: this says it in plain words.
        auto* notice = canvas->AddChild<ember::Text>("TablesFault");
        notice->SetSize({1600, 70});
        notice->SetLocalPosition({0, -300, 0});
        notice->fontSize = 44;
        notice->color = kTitle;
        notice->wrap = false;
        notice->text = "The game's tables are damaged: it cannot start.";
        auto* detail = canvas->AddChild<ember::Text>("TablesFaultDetail");
        detail->SetSize({1600, 150});
        detail->SetLocalPosition({0, -420, 0});
        detail->fontSize = 28;
        detail->color = kLine;
        detail->text = tablesFault_;
        return;
    }
    auto* line = canvas->AddChild<UIWordItem>(kLoadingWord, "Loading");
    line->SetSize({1200, 60});
    line->SetLocalPosition({0, -330, 0});
    line->fontSize = 40;
    line->color = kLine;
    line->wrap = false;
}

Game::SceneNodes::~SceneNodes() {
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it)
        if (!(*it)->IsDestroyed())
            world_.Destroy(*it);
    world_.EndFrame();
}

void Game::EnterMainScene() {
    if (inMainScene_ || !tablesFault_.empty())
        return;
    inMainScene_ = true;
    if (splash)
        splash->SetActive(false);
    if (gameMgr->loginPanel)
        gameMgr->loginPanel->SetActive(true);
    gameMgr->Start();
    // Every part is built and the host's state known: the start screen shows its entries.
    if (LoginPanel::Ins)
        LoginPanel::Ins->ShowEntries();
    if (audioMgr)
        audioMgr->PlayBgMusic(BgMusisType::Login);
    if (options.tutorial != TutorialLaunch::Off && tutorialMgr)
        tutorialMgr->Start();
}

bool Game::SaveOnQuit() {
    auto* timer = GameTimerMgr::Ins;
    if (!timer || !timer->isPlayingGame || TutorialMgr::Showing())
        return false;
    // The new-year notice only waits to begin the next year: it is begun now, so the
    // game is kept as it goes on, its meal eaten and its selling done.
    if (YearEnd::Ins)
        YearEnd::Ins->BeginYearNow();
    // Mid-year and in the selling phase the table is kept as it is (the selling
    // phase with it, as the settings' return keeps it). The meal and game over
    // settle the year by themselves: the save made as the year ran out stands.
    const bool selling = YearMeal::Ins && YearMeal::Ins->isSellingCards;
    if (!selling && !engine.routines.IsRunning(timer->countGameTimeCor))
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
    if (audioMgr)
        musicWatch_.Step(*audioMgr, inMainScene_, focused_);
    engine.world.EndFrame();
    // The progress the frame reached (bests, counters, lists) in one commit.
    localDataMgr->CommitFrame();
    engine.Audio().Advance(realDelta);
}

}  // namespace emberdeck
