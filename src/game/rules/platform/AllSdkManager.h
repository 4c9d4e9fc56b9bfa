// The bridge to the host application's classes for adverts, payment, the
// leaderboard and the two analytics services. It keeps one object of each class,
// calls their static methods, and holds the one reward advert and the one purchase
// that wait for the host's answer. The host answers by method name
// ("OnRewardCallbackFromJava", "OnPayCallback") on any thread; the answer is taken
// to the main thread before it touches anything.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/host/Host.h"

namespace emberdeck {

class AllSdkManager {
public:
    // host may be null: then nothing is ever called, as with the host switched off.
    AllSdkManager(ember::Host* host, std::string packageName,
                  std::string activityClass = "MainActivity");
    ~AllSdkManager();
    AllSdkManager(const AllSdkManager&) = delete;
    AllSdkManager& operator=(const AllSdkManager&) = delete;
    static AllSdkManager* Ins;

    // The host's classes are packageName + "." + the simple name.
    std::string packageName;
    std::string activityClassName;

    ember::HostObject interstitialADJO = ember::kNoHostObject;
    ember::HostObject rewardADJO = ember::kNoHostObject;
    ember::HostObject paymentJO = ember::kNoHostObject;
    ember::HostObject firebaseJO = ember::kNoHostObject;
    ember::HostObject adjustJO = ember::kNoHostObject;
    ember::HostObject appOpenADJO = ember::kNoHostObject;
    ember::HostObject nativeLeftJO = ember::kNoHostObject;
    ember::HostObject nativeRightJO = ember::kNoHostObject;
    ember::HostObject bannerADJO = ember::kNoHostObject;
    ember::HostObject activityJO = ember::kNoHostObject;

    // The reward advert waiting for its answer (empty when none).
    std::function<void()> rewardSuccessCallback, rewardFailCallback;
    // Set while the failure of a reward advert runs because the player left it
    // before its end (rather than no advert being ready).
    bool rewardLeftBeforeEnd = false;
    // The purchase waiting for its answer; buyItemCfgID 0 is none.
    std::function<void(int itemCfgId)> paySuccessCallback;
    std::function<void()> payFailCallback;
    int buyItemCfgID = 0;

    // The host switched off (the game's --no-host): read at every call, nothing
    // reaches the host while it is set.
    bool isSkipSDK = false;
    // Switched off, or no host at all.
    bool IsSkipSDK() const;
    ember::Host* GetHost() const { return host_; }

    // Makes the host objects; the activity's even with the host switched off.
    void Start();

    void ShowRewardAD(std::function<void()> success, std::function<void()> fail);
    void ShowInterstitialAD();
    void ShowNativeRight();
    void DestroyNativeRight();
    void ShowBannerAD();
    void DestroyBannerAD();
    void CancleLoadingAppOpenAD();
    void BuyItem(std::function<void(int)> success, std::function<void()> fail, float price,
                 int itemCfgId);
    // False when the host could not take the score.
    bool UpLoadScore(int64_t score);
    void ShowRankList();
    void SendFirebaseEventName(const std::string& eventTypeName);
    void SendKeyValueEventFirebase(const std::string& eventName, const ember::HostArg& key,
                                   const ember::HostArg& value);
    void SendAdjustEventCode(const std::string& eventCode);
    void SendKeyValueEventAdjust(const std::string& eventCode, const ember::HostArg& key,
                                 const ember::HostArg& value);
    void SendEvent2Sdk(const std::string& eventCode, const std::string& fbEventName);

    // The host's answers, on the main thread. An empty adID: no reward.
    void OnRewardCallbackFromJava(const std::string& adID);
    // The player left the advert before its end: no reward.
    void OnRewardLeftFromJava();
    void OnPayCallback(const std::string& itemName);

    // A call from the host, from any thread: queued for the main thread.
    static void Receive(const std::string& method, const std::string& arg);
    // Runs a received call on the main thread; an unknown method is logged.
    void Dispatch(const std::string& method, const std::string& arg);

private:
    ember::HostObject Create(const std::string& simpleName);
    bool Call(ember::HostObject object, const char* method, std::vector<ember::HostArg> args = {});

    ember::Host* host_;
};

}  // namespace emberdeck
