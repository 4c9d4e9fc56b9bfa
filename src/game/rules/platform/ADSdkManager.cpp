// Adverts, purchases and analytics behind their gates (see ADSdkManager.h).
#include "game/rules/platform/ADSdkManager.h"

#include "engine/host/Host.h"
#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/config/CommonFunc.h"
#include "game/core/EventClass.h"
#include "game/core/SpecialCardId.h"
#include "game/core/TutorialState.h"
#include "game/kit/Loom.h"
#include "game/kit/WordTips.h"
#include "game/rules/platform/AllSdkManager.h"
#include "game/rules/platform/SdkCodes.h"
#include "game/rules/progress/AchieveMgr.h"
#include "game/save/LocalDataMgr.h"
#include "game/save/LocalKeys.h"

namespace emberdeck {

// Passes the game's requests for adverts, purchases and analytics on to AllSdkManager once the
// gates (tutorial, switched-off host, removed adverts) let them through. Callbacks are wrapped by
// Answer, which queues them on Loom while an Asking object is alive and otherwise runs them
// directly. An Asking must therefore span the stretch of a method in which an answer could come at
// once. The event methods look up the service codes filled in by the constructor, and the save's
// reports end in those same methods. Events meant to go out once are remembered by flags in the
// save.
ADSdkManager* ADSdkManager::Instance = nullptr;

namespace {

constexpr int kNewbieIdBase = 100;
// Tasks below this id are the newbie chain, each reported on its own.
constexpr int kNewbieTaskIdEnd = 200;
constexpr int kKillTenAmount = 10;
constexpr int kNoAdReadyWord = 124;
constexpr int kAdLeftWord = 186;

// Looked up at each use rather than kept, as the bridge may not exist; callers test for null or
// pass SkipSDK first.
AllSdkManager* Bridge() {
    return AllSdkManager::Ins;
}

// An absent text becomes a host null, which the host can tell apart from a text that is present
// but empty.
ember::HostArg Arg(const std::optional<std::string>& text) {
    if (text)
        return *text;
    return ember::HostNull{};
}

// A once-per-install flag: false when already set; else sets it and true. With no
// store to remember it nothing is set and the event goes out.
bool SetOnceFlag(const std::string& key) {
    // The flag is written before the caller sends its event, so callers must ask for it last,
    // after every other condition has passed.
    auto* save = LocalDataMgr::Ins;
    if (!save)
        return true;
    if (save->store.HasKey(key))
        return false;
    save->SetIntAndSave(key, 1);
    return true;
}

// Every answer to an advert or a purchase reaches the game once, from the
// main-thread queue: the bridge queues what the host sends, and an answer given at
// once, inside the asking call (no host, the tutorial, an item the payment service
// does not sell), is queued here. Whoever asked runs what it is handed as it comes.
int askingDepth = 0;
// Counts the asking calls in progress, so nested ones work: the depth returns to zero only when
// the outermost ends. The counter is a plain int, so asking and answering belong on one thread.
struct Asking {
    Asking() { ++askingDepth; }
    ~Asking() { --askingDepth; }
    // A copy would count down on its end without ever having counted up.
    Asking(const Asking&) = delete;
    Asking& operator=(const Asking&) = delete;
};

std::function<void()> Answer(std::function<void()> call) {
    // An empty callback stays empty, so the callers' own tests still work; a wrapper around it
    // would look callable and throw when run.
    if (!call)
        return nullptr;
    return [call = std::move(call)] {
        // The depth is read when the answer comes, not when it is wrapped. In the tutorial
        // ShowRewardAD answers at depth 1 and the call is queued; a host's later answer arrives
        // through the queue at depth 0 and runs on the spot.
        if (askingDepth > 0)
            Loom::AddToQueueNoDelay([call](const std::any&) { call(); });
        else
            call();
    };
}

std::function<void(int)> Answer(std::function<void(int)> call) {
    if (!call)
        return nullptr;
    return [call = std::move(call)](int id) {
        if (askingDepth > 0)
            Loom::AddToQueueNoDelay([call, id](const std::any&) { call(id); });
        else
            call(id);
    };
}

}  // namespace

ADSdkManager::ADSdkManager() {
    Instance = this;
    eventCodeDic.clear();
    newbieCodeList.clear();
    eventCodeDic = SdkCodes::EventCodes();
    newbieCodeList = SdkCodes::NewbieCodes();
    // The boss's coming is reported when it is made on the table (after the tasks
    // and the achievements, made before this, have looked at it).
    cardMadeSub_ = EventClass::OnCardMade.Add([this](int cardId) {
        // A manager that has been replaced as Instance stays silent, so one boss is not reported
        // twice.
        if (cardId == SpecialCardId::Boss && Instance == this)
            Event_Normal(GaEventType::CreateBoss);
    });
}

ADSdkManager::~ADSdkManager() {
    // The handler captures this, so it must be gone before the object is.
    EventClass::OnCardMade.Remove(cardMadeSub_);
    if (Instance == this)
        Instance = nullptr;
}

bool ADSdkManager::SkipSDK() {
    // A missing bridge counts as skipped. This is why code that has passed this gate uses Bridge()
    // without a null test.
    return !Bridge() || Bridge()->IsSkipSDK();
}

bool ADSdkManager::AdsRemoved() {
    return LocalDataMgr::Ins && LocalDataMgr::Ins->IsDisableAD();
}

void ADSdkManager::ShowRewardAD(std::function<void()> successCall,
                                std::function<void()> notReadyCall) {
    // Spans the bridge call too, so an answer given inside it is also queued.
    const Asking asking;
    auto success = Answer(std::move(successCall));
    // AdsRemoved is not asked: a rewarded advert is the player's own choice and stays available
    // after that purchase.
    if (TutorialState::Showing() || SkipSDK()) {
        if (success)
            success();
        return;
    }
    Bridge()->ShowRewardAD(std::move(success), Answer(std::move(notReadyCall)));
}

void ADSdkManager::ShowRewardADForPanel(std::function<void()> granted,
                                        std::function<void()> notReady) {
    auto onNotReady = [notReady = std::move(notReady)] {
        // Asked now: the answer that says why is the one being handled.
        const bool left = Bridge() && Bridge()->rewardLeftBeforeEnd;
        if (WordTips::Instance)
            WordTips::Instance->Show(CommonFunc::UIWord(left ? kAdLeftWord : kNoAdReadyWord));
        if (notReady)
            notReady();
    };
    if (!Instance) {
        const Asking asking;
        // The wrapped function is never empty here, so the result of Answer can be called without
        // a test.
        Answer(std::move(onNotReady))();
        return;
    }
    Instance->ShowRewardAD(std::move(granted), std::move(onNotReady));
}

void ADSdkManager::ShowInterstitalAD(std::function<void()> successCall,
                                     std::function<void()> /*notReadyCall*/) {
    {
        // The success is queued before the gates are looked at, so it comes even when no advert is
        // asked for.
        const Asking asking;
        if (auto success = Answer(std::move(successCall)))
            success();
    }
    if (TutorialState::Showing() || SkipSDK())
        return;
    Bridge()->ShowInterstitialAD();
}

void ADSdkManager::ShowRightNativeAD() {
    if (TutorialState::Showing() || SkipSDK() || AdsRemoved())
        return;
    Bridge()->ShowNativeRight();
}

void ADSdkManager::HideRightNativeAD() {
    // Unlike showing, hiding does not ask AdsRemoved, so an advert already on screen when the
    // player buys the removal can still be taken down.
    if (TutorialState::Showing() || SkipSDK())
        return;
    Bridge()->DestroyNativeRight();
}

void ADSdkManager::ShowBannerAD(std::function<void()> successCall,
                                std::function<void()> /*notReadyCall*/) {
    if (TutorialState::Showing()) {
        if (successCall)
            successCall();
        return;
    }
    if (SkipSDK() || AdsRemoved())
        return;
    Bridge()->ShowBannerAD();
}

void ADSdkManager::HideBannerAD() {
    if (TutorialState::Showing() || SkipSDK())
        return;
    Bridge()->DestroyBannerAD();
}

void ADSdkManager::Buy(float price, int itemCfgId, std::function<void(int)> successCall,
                       std::function<void()> failCall) {
    const Asking asking;
    auto success = Answer(std::move(successCall));
    auto fail = Answer(std::move(failCall));
    // The tutorial is tested first and fails the purchase, even where a switched-off host would
    // have granted it.
    if (TutorialState::Showing()) {
        if (fail)
            fail();
        return;
    }
    if (SkipSDK()) {
        if (success)
            success(itemCfgId);
        return;
    }
    // The bridge can fail at once for an item without a product; asking is still alive then, so
    // that failure is queued as well.
    Bridge()->BuyItem(std::move(success), std::move(fail), price, itemCfgId);
}

void ADSdkManager::Event_Normal(GaEventType eventType, std::optional<std::string> eventKey,
                                std::optional<std::string> eventValue) {
    if (TutorialState::Showing() || SkipSDK())
        return;
    // Asked after the gates, so a tutorial or a switched-off host does not use up the once-only
    // flag.
    if (eventType == GaEventType::FirstNewGame && !SetOnceFlag(LocalKeys::FirstNewGame))
        return;
    const std::string name = GaEventName(eventType);
    auto code = eventCodeDic.find(eventType);
    if (code != eventCodeDic.end())
        Bridge()->SendKeyValueEventAdjust(code->second, Arg(eventKey), Arg(eventValue));
    else
        ember::Log::Error("错误：获取" + name + "埋点code异常");
    if (eventKey)
        Bridge()->SendKeyValueEventFirebase(name, *eventKey, Arg(eventValue));
    else
        Bridge()->SendFirebaseEventName(name);
}

void ADSdkManager::Event_NewBie(int newGuideId) {
    if (TutorialState::Showing() || SkipSDK())
        return;
    // The remainder picks the entry: id 103 gives index 3, sent with newbieCodeList[3] and the
    // name NewbieGuide4. A negative id gives a negative remainder, hence the lower bound below.
    const int index = newGuideId % kNewbieIdBase;
    if (index < 0 || index >= static_cast<int>(newbieCodeList.size())) {
        ember::Log::Error("错误：新手引导" + std::to_string(newGuideId) + "没有埋点code");
        return;
    }
    Bridge()->SendEvent2Sdk(newbieCodeList[index], "NewbieGuide" + std::to_string(index + 1));
}

void ADSdkManager::Event_KillMonster10(int achieveId, int count) {
    const auto event = AchieveMgr::KillTenEventOf(achieveId);
    // The count is compared with at least ten, since it may pass ten without stopping there. The
    // flag's key ends in the achievement id, so each achievement has its own single report.
    if (!event || count < kKillTenAmount)
        return;
    if (!SetOnceFlag(LocalKeys::KillMonster10Event + std::to_string(achieveId)))
        return;
    if (Bridge())
        Bridge()->SendEvent2Sdk(event->code, event->name);
}

// ---- the save's reports ----

void ADSdkManager::StarsCollected(int stars) {
    Event_Normal(GaEventType::AchieveFinishAmount, "AchieveFinishAmount", std::to_string(stars));
}

void ADSdkManager::IdeasKnown(int amount) {
    Event_Normal(GaEventType::IdeasUnlockAmount, "IdeasUnlockAmount", std::to_string(amount));
}

void ADSdkManager::TaskFinished(int taskId, int finishedAmount) {
    Event_Normal(GaEventType::TaskFinishAmount, "TaskFinishAmount", std::to_string(finishedAmount));
    // Task 103 sends both the amount and its own newbie event; task 200 sends the amount alone.
    if (taskId < kNewbieTaskIdEnd)
        Event_NewBie(taskId);
}

void ADSdkManager::AchieveBest(int achieveId, int amount) {
    Event_KillMonster10(achieveId, amount);
}

bool ADSdkManager::BestYear(int year) {
    // Having no bridge counts as delivered, so false is left for a score the host failed to take.
    return !Bridge() || Bridge()->UpLoadScore(year);
}

}  // namespace emberdeck
