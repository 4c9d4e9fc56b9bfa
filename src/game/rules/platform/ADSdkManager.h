// What the game asks of adverts, purchases and analytics. It holds the gates: the
// scripted tutorial gets immediate outcomes and sends nothing, a switched-off host
// gets immediate successes, and once the player bought the removal of ads no
// advert appears unasked. It turns the game's events into the two analytics
// services' events, and is where the save reports lasting progress.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/core/Answering.h"
#include "game/rules/platform/GaEventType.h"
#include "game/save/ProgressReports.h"

namespace emberdeck {

class ADSdkManager : public ProgressReports {
public:
    ADSdkManager();  // fills the event tables; takes the save's reports
    ~ADSdkManager();
    ADSdkManager(const ADSdkManager&) = delete;
    ADSdkManager& operator=(const ADSdkManager&) = delete;
    static ADSdkManager* Instance;

    std::map<GaEventType, std::string> eventCodeDic;
    std::vector<std::string> newbieCodeList;

    void ShowRewardAD(std::function<void()> successCall, std::function<void()> notReadyCall);
    // The answers of the calls below come once from the main-thread queue, also
    // when they are known at once (no host, the tutorial): the caller runs them as
    // they come and queues nothing itself.
    // A rewarded advert for a panel: granted runs once it was watched; when no
    // advert is ready (or there is no ad manager) the player is told so, then
    // notReady runs.
    static void ShowRewardADForPanel(std::function<void()> granted,
                                     std::function<void()> notReady = nullptr);
    // The advert is asked for; successCall runs whatever it shows (from the queue,
    // on a later frame); notReadyCall never runs.
    void ShowInterstitalAD(std::function<void()> successCall,
                           std::function<void()> notReadyCall = nullptr);
    void ShowRightNativeAD();
    void HideRightNativeAD();
    void ShowBannerAD(std::function<void()> successCall = nullptr,
                      std::function<void()> notReadyCall = nullptr);
    void HideBannerAD();
    void Buy(float price, int itemCfgId, std::function<void(int)> successCall,
             std::function<void()> failCall);
    // One event to both services; the key and value are left out when absent.
    void Event_Normal(GaEventType eventType, std::optional<std::string> eventKey = std::nullopt,
                      std::optional<std::string> eventValue = std::nullopt);
    void Event_NewBie(int newGuideId);
    // The tenth kill of a monster achievement (500 to 506), sent once per install.
    void Event_KillMonster10(int achieveId, int count);

    // The save's reports: each an analytics event; the best year goes to the
    // leaderboard as it is, without the gates.
    void StarsCollected(int stars) override;
    void IdeasKnown(int amount) override;
    void TaskFinished(int taskId, int finishedAmount) override;  // and the newbie chain's own
    void AchieveBest(int achieveId, int amount) override;
    bool BestYear(int year) override;

    static bool SkipSDK();
    static bool AdsRemoved();

private:
    uint64_t cardMadeSub_ = 0;
    // Seats this object as the answer to what the lower layers ask of it.
    Answering<ProgressReports> answeringProgressReports_{this};
};

}  // namespace emberdeck
