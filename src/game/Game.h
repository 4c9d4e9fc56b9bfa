// The composition root: creates every manager on the engine it is given, wires
// the event bus, and runs one frame in the fixed order the rules rely on.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/MusicWatch.h"

namespace ember {
class Canvas;
class Engine;
class Host;
class Node;
class World;
}  // namespace ember

namespace emberdeck {

class CardDrag;
class CardDrop;
class CardFights;
class CardProduction;
class CardHold;
class CardLifeLogic;
class CfgMgr;
class Economy;
class GameDataMgr;
class GameMgr;
class InitMgr;
class LocalDataMgr;
class MonsterAndPersonLogic;
class MonsterDoorLogic;
class TravelShopLogic;
class RecoverLifeLogic;
class Progress;
class StackSceneMgr;
class TutorialMgr;
class UIFixMgr;
class BaseAudioMgr;
class BaiKePanel;
class Loom;
class SaveNotice;
class SettingPanel;
class KeySelection;
class WordTips;
class ADSdkManager;
class AllSdkManager;
class GameSdkPanel;
class StorePanel;
class TimeToRestPanel;
class NetworkTipsPanel;
class RewardAdScreen;

// How a run meets the tutorial: as a player's launch (it starts on its own until
// it was finished once), with --skip-tutorial (recorded as finished before the
// game starts, so the start screen opens), or not at all: games that tests and
// benchmarks build in code leave the tutorial alone and the store untouched.
enum class TutorialLaunch { Off, Auto, Skip };

struct GameOptions {
    std::string language;  // "--lang"; empty: the stored or system language
    bool noHost = false;   // "--no-host": the host bridge makes no calls
    // The host application (a phone's); none: the desktop's own host.
    ember::Host* host = nullptr;
    // The Java package of the host application's classes.
    std::string packageName = "com.emberdeck.game";
    float splashSeconds = 5;  // "--splash"
    bool headless = false;
    TutorialLaunch tutorial = TutorialLaunch::Off;
};

class Game {
public:
    Game(ember::Engine& engine, GameOptions options);
    ~Game();
    static Game* Ins;

    // One frame of realDelta seconds: input, updates, physics contacts, routines,
    // tweens, the main-thread queue and delayed calls, end-of-frame destruction.
    // Drawing is the caller's, after Frame().
    void Frame(float realDelta);

    // The player closed the window. A year in progress is saved as the settings
    // panel's return button saves it, so closing mid-year loses nothing; while the
    // year's end is being settled (the meal, selling, game over) the clock is
    // stopped and the save made as the year ran out stands. Returns whether it saved.
    bool SaveOnQuit();

    // Leaves the splash screen for the main scene (the start screen) at once. A game
    // whose tables did not load stays on the splash screen, which says why.
    void EnterMainScene();
    // Why this game cannot be played: the fault that stopped loading the tables;
    // empty when they loaded.
    const std::string& TablesFault() const { return tablesFault_; }
    bool InMainScene() const { return inMainScene_; }
    // Whether the window has the player's attention (the program's loop says so each
    // frame); the music fades away while it has not.
    void SetFocused(bool focused) { focused_ = focused; }

    // The player asked to leave the game (the network notice's button); the
    // program's loop ends after this frame.
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    ember::Engine& engine;
    const GameOptions options;

    // The main-thread queue and the delayed calls step here, after the tweens.
    std::vector<std::function<void()>> lateSteps;

    // ---- managers, in the order they are made (and destroyed in reverse) ----
    std::unique_ptr<CfgMgr> cfgMgr;
    std::unique_ptr<LocalDataMgr> localDataMgr;
    std::unique_ptr<BaseAudioMgr> audioMgr;
    std::unique_ptr<GameDataMgr> gameDataMgr;
    std::unique_ptr<CardHold> cardHold;  // whether a card is held
    std::unique_ptr<StackSceneMgr> stackSceneMgr;
    std::unique_ptr<CardLifeLogic> cardLifeLogic;
    std::unique_ptr<MonsterAndPersonLogic> monsterAndPersonLogic;  // line fights
    std::unique_ptr<CardFights> cardFights;              // the fights the table starts and stops
    std::unique_ptr<CardProduction> cardProduction;      // the work of the stacks
    std::unique_ptr<RecoverLifeLogic> recoverLifeLogic;  // reviving the dead
    std::unique_ptr<CardDrop> cardDrop;                  // what letting go of held cards means
    std::unique_ptr<CardDrag> cardDrag;  // picking cards up, carrying and letting go of them
    std::unique_ptr<MonsterDoorLogic> monsterDoorLogic;
    std::unique_ptr<TravelShopLogic> travelShopLogic;
    std::unique_ptr<Economy> economy;    // the year clock, the HUD, selling and card bags
    std::unique_ptr<Progress> progress;  // tasks, achievements and their panels on the HUD
    std::unique_ptr<GameMgr> gameMgr;
    std::unique_ptr<Loom> loom;              // the main-thread queue
    std::unique_ptr<SaveNotice> saveNotice;  // tells the player of saves that fail
    std::unique_ptr<ember::Host> ownHost;    // the desktop's host, when no other is given
    std::unique_ptr<AllSdkManager> allSdkManager;
    std::unique_ptr<ADSdkManager> adSdkManager;

    // ---- scene objects (owned by the world, destroyed before the managers) ----
    ember::Node* stackSceneRoot = nullptr;
    ember::Node* splash = nullptr;
    InitMgr* initMgr = nullptr;
    TutorialMgr* tutorialMgr = nullptr;
    UIFixMgr* uiFixMgr = nullptr;
    SettingPanel* settingPanel = nullptr;
    KeySelection* keySelection = nullptr;  // keys and controllers drive the pointer
    WordTips* wordTips = nullptr;
    BaiKePanel* baiKePanel = nullptr;
    GameSdkPanel* gameSdkPanel = nullptr;
    StorePanel* storePanel = nullptr;
    TimeToRestPanel* timeToRestPanel = nullptr;
    NetworkTipsPanel* networkTipsPanel = nullptr;
    RewardAdScreen* rewardAdScreen = nullptr;

private:
    // The scene objects this game made. Declared last, so they are destroyed
    // first (newest first, then the end of the frame frees them) while every
    // manager they may call is still there.
    class SceneNodes {
    public:
        explicit SceneNodes(ember::World& world) : world_(world) {}
        ~SceneNodes();
        SceneNodes(const SceneNodes&) = delete;
        SceneNodes& operator=(const SceneNodes&) = delete;
        template <class T>
        T* Keep(T* node) {
            nodes_.push_back(node);
            return node;
        }

    private:
        ember::World& world_;
        std::vector<ember::Node*> nodes_;
    };

    void BuildSplash(ember::Canvas* canvas);
    bool inMainScene_ = false;
    bool focused_ = true;
    MusicWatch musicWatch_;
    std::string tablesFault_;
    SceneNodes sceneNodes_;
    bool quitRequested_ = false;
};

}  // namespace emberdeck
