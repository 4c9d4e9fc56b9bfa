// The bridge to the host application (see AllSdkManager.h).
#include "game/rules/platform/AllSdkManager.h"

#include "engine/log/Log.h"
#include "game/kit/Loom.h"
#include "game/rules/platform/SdkCodes.h"

namespace emberdeck {

// Carries requests out to the host's classes and brings the host's answers back. Requests go
// through Call, which drops them while the host is off; answers enter at Receive, wait in Loom's
// queue and are routed by Dispatch to the reward or payment handler. Start has to run before the
// requests, since it makes the objects they are called on. The waiting advert and the waiting
// purchase have one slot each, so a new request replaces the callbacks of the one before. Ins is
// how the static Receive finds the living bridge.
AllSdkManager* AllSdkManager::Ins = nullptr;

namespace {

// A host's text goes into the log shortened: it may be of any length.
constexpr size_t kLoggedTextBytes = 80;

std::string ForLog(const std::string& text) {
    return ember::Log::Shortened(text, kLoggedTextBytes);
}

}  // namespace

AllSdkManager::AllSdkManager(ember::Host* host, std::string package, std::string activityClass)
    : packageName(std::move(package)), activityClassName(std::move(activityClass)), host_(host) {
    Ins = this;
    // The receiver is a static function, so the host holds no pointer to this object.
    if (host_)
        host_->SetReceiver(&AllSdkManager::Receive);
}

AllSdkManager::~AllSdkManager() {
    // The host is detached first. Answers already in the queue look at Ins when they run and are
    // dropped if it is null.
    if (host_)
        host_->SetReceiver(nullptr);
    if (Ins == this)
        Ins = nullptr;
}

bool AllSdkManager::IsSkipSDK() const {
    return !host_ || isSkipSDK;
}

ember::HostObject AllSdkManager::Create(const std::string& simpleName) {
    // Only the missing host is tested, not isSkipSDK, because Start makes the activity object even
    // with the host switched off.
    if (!host_)
        return ember::kNoHostObject;
    return host_->CreateObject(packageName + "." + simpleName);
}

bool AllSdkManager::Call(ember::HostObject object, const char* method,
                         std::vector<ember::HostArg> args) {
    // Tested before the object: with the host off the objects were perhaps never made, and that
    // must not fill the log with errors.
    if (IsSkipSDK())
        return false;
    if (object == ember::kNoHostObject) {
        ember::Log::Error("host: no object to call " + std::string(method) + " on");
        return false;
    }
    return host_->CallStatic(object, method, args);
}

void AllSdkManager::Start() {
    // Objects are made only if the host is on at this moment. The switch is read again at every
    // call, so turning the host on later leaves these empty, and a Call on one of them logs an
    // error and returns false.
    if (!IsSkipSDK()) {
        interstitialADJO = Create("InterstitialAD");
        rewardADJO = Create("RewardAD");
        paymentJO = Create("GpPayment");
        firebaseJO = Create("Firebase");
        adjustJO = Create("AdjustAnalytics");
        appOpenADJO = Create("AppOpenAD");
        nativeLeftJO = Create("NativeADLeft");
        nativeRightJO = Create("NativeADRight");
        bannerADJO = Create("NativeADBanner");
    }
    activityJO = Create(activityClassName);
}

void AllSdkManager::ShowRewardAD(std::function<void()> success, std::function<void()> fail) {
    // Stored before the call, so that the slots are filled whenever the answer comes.
    rewardSuccessCallback = std::move(success);
    rewardFailCallback = std::move(fail);
    Call(rewardADJO, "ShowAD");
}

void AllSdkManager::ShowInterstitialAD() {
    Call(interstitialADJO, "ShowAD");
}

void AllSdkManager::ShowNativeRight() {
    Call(nativeRightJO, "ShowAD");
}

void AllSdkManager::DestroyNativeRight() {
    Call(nativeRightJO, "DestroyAD");
}

void AllSdkManager::ShowBannerAD() {
    Call(bannerADJO, "ShowAD");
}

void AllSdkManager::DestroyBannerAD() {
    Call(bannerADJO, "DestroyAD");
}

void AllSdkManager::CancleLoadingAppOpenAD() {
    if (IsSkipSDK())
        return;
    Call(appOpenADJO, "NotShowAppOpenAD");
}

void AllSdkManager::BuyItem(std::function<void(int)> success, std::function<void()> fail,
                            float /*price*/, int itemCfgId) {
    // The callbacks and the item are stored before the product is looked up, since the failure
    // below runs from the same slot.
    paySuccessCallback = std::move(success);
    payFailCallback = std::move(fail);
    buyItemCfgID = itemCfgId;
    const SdkCodes::Product* product = SdkCodes::ProductOfItem(itemCfgId);
    if (!product) {
        // The payment service sells nothing under this id: nothing is left waiting,
        // so no later answer can credit it.
        ember::Log::Error("错误：商店商品" + std::to_string(itemCfgId) + "没有内购商品");
        // Zero marks that no purchase is waiting; OnPayCallback grants nothing while it stands.
        buyItemCfgID = 0;
        if (payFailCallback)
            payFailCallback();
        return;
    }
    // Every purchase goes through a payment object of its own; the last one is let go.
    // One that cannot be made leaves the last one to take the purchase.
    if (!IsSkipSDK()) {
        // The new object is made before the old one is released. paymentJO also serves the score
        // and the leaderboard, so a failed creation must not leave it empty.
        const ember::HostObject fresh = Create("GpPayment");
        if (fresh != ember::kNoHostObject) {
            host_->ReleaseObject(paymentJO);
            paymentJO = fresh;
        }
    }
    Call(paymentJO, "StartPay", {std::string(product->productId)});
}

bool AllSdkManager::UpLoadScore(int64_t score) {
    ember::Log::Info("========UpLoadScore====");
    // A switched-off host counts as having taken the score; false comes only from a Call that did
    // not succeed.
    if (IsSkipSDK())
        return true;
    return Call(paymentJO, "submitScore", {score});
}

void AllSdkManager::ShowRankList() {
    ember::Log::Info("========OnShowRankBtn====");
    Call(paymentJO, "showLeaderboard");
}

void AllSdkManager::SendFirebaseEventName(const std::string& eventTypeName) {
    Call(firebaseJO, "SendEvent", {eventTypeName});
}

void AllSdkManager::SendKeyValueEventFirebase(const std::string& eventName,
                                              const ember::HostArg& key,
                                              const ember::HostArg& value) {
    Call(firebaseJO, "SendEventWithParameter", {eventName, key, value});
}

void AllSdkManager::SendAdjustEventCode(const std::string& eventCode) {
    Call(adjustJO, "SendEvent", {eventCode});
}

void AllSdkManager::SendKeyValueEventAdjust(const std::string& eventCode, const ember::HostArg& key,
                                            const ember::HostArg& value) {
    Call(adjustJO, "SendEventWithParameter", {eventCode, key, value});
}

void AllSdkManager::SendEvent2Sdk(const std::string& eventCode, const std::string& fbEventName) {
    // The two services know the same event differently: Adjust by its code, Firebase by its name.
    SendAdjustEventCode(eventCode);
    SendFirebaseEventName(fbEventName);
}

void AllSdkManager::OnRewardCallbackFromJava(const std::string& adID) {
    // Taken first: a second answer to the same advert finds nothing to run.
    auto success = std::move(rewardSuccessCallback);
    auto fail = std::move(rewardFailCallback);
    // A moved-from std::function is not guaranteed to be empty, so the slots are cleared by hand.
    // This happens before the callback runs, so an advert asked for inside it keeps its own
    // callbacks.
    rewardSuccessCallback = nullptr;
    rewardFailCallback = nullptr;
    if (adID.empty()) {
        ember::Log::Info("========获得奖励失败====");
        if (fail)
            fail();
        return;
    }
    ember::Log::Info("========发放奖励====" + ForLog(adID));
    if (success)
        success();
}

void AllSdkManager::OnRewardLeftFromJava() {
    // Raised just around the handler, whose empty id takes the failure branch. A callback that
    // wants to know why it failed must read the flag while it runs, as it is down again right
    // after.
    rewardLeftBeforeEnd = true;
    OnRewardCallbackFromJava("");
    rewardLeftBeforeEnd = false;
}

void AllSdkManager::OnPayCallback(const std::string& itemName) {
    if (itemName.empty()) {
        if (payFailCallback) {
            // Run from a copy: the callback may start another purchase, which would overwrite the
            // stored function while it is still running.
            auto fail = payFailCallback;
            fail();
        }
        ember::Log::Info("========OnPayCallback=====fail=======");
        return;
    }
    // The item granted is the one the player asked for, whatever the host names;
    // it is handed over after the product's own events are sent.
    const int item = buyItemCfgID;
    buyItemCfgID = 0;
    // The product named by the host decides only which events are sent; an unknown name is logged
    // and does not hold back the item.
    const SdkCodes::Product* product = SdkCodes::ProductNamed(itemName);
    std::string fbName, code;
    if (product) {
        fbName = product->firebaseEvent;
        code = product->adjustCode;
    } else {
        ember::Log::Error("========Firebase内购商品" + ForLog(itemName) + "异常========");
        ember::Log::Error("========Adjust内购商品" + ForLog(itemName) + "异常========");
    }
    SendFirebaseEventName(fbName);
    SendAdjustEventCode(code);
    ember::Log::Info("========OnPayCallback=====success=======");
    // Zero means the purchase was already answered or never begun. The callback runs from a copy
    // for the same reason as the failure above.
    if (item != 0 && paySuccessCallback) {
        auto success = paySuccessCallback;
        success(item);
    }
}

void AllSdkManager::Receive(const std::string& method, const std::string& arg) {
    // Any thread: only the queue is touched here.
    Loom::AddToQueueNoDelay([method, arg](const std::any&) {
        if (AllSdkManager::Ins)
            AllSdkManager::Ins->Dispatch(method, arg);
    });
}

void AllSdkManager::Dispatch(const std::string& method, const std::string& arg) {
    // The names must match exactly what the host sends. The argument is an advert id for the first
    // and a product name for the last; the answer for an advert left early ignores it.
    if (method == "OnRewardCallbackFromJava")
        OnRewardCallbackFromJava(arg);
    else if (method == "OnRewardLeftFromJava")
        OnRewardLeftFromJava();
    else if (method == "OnPayCallback")
        OnPayCallback(arg);
    else
        ember::Log::Error("host: the game has no method " + ForLog(method) + " to call");
}

}  // namespace emberdeck
