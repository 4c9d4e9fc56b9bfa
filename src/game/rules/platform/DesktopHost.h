// The host of the desktop game. A rewarded advert is an honest pause of five real
// seconds that says what it stands for and can be left early (then no reward);
// interstitials, banners and native adverts show nothing; nothing is sold, so a
// purchase says so and fails; the leaderboard is the player's best games, each
// by the year it reached, kept in the save (the year of the game in play follows
// its new years as the game reports them); analytics events are written as JSON lines to
// "analytics.jsonl" in the save folder and sent nowhere.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/host/Host.h"

namespace ember {
class KeyValueStore;
}

namespace emberdeck {

class DesktopHost : public ember::Host {
public:
    // saveDir empty: analytics lines are kept in memory only. store may be null.
    DesktopHost(std::string saveDir, ember::KeyValueStore* store);
    ~DesktopHost() override;

    std::string Name() const override { return "desktop"; }
    ember::HostObject CreateObject(const std::string& className) override;
    void ReleaseObject(ember::HostObject object) override;
    bool CallStatic(ember::HostObject object, const std::string& method,
                    const std::vector<ember::HostArg>& args) override;

    static constexpr const char* kAnalyticsFile = "analytics.jsonl";
    static constexpr int kLeaderboardSize = 10;
    // The analytics file ("" without a save folder).
    std::string AnalyticsPath() const;
    // Every analytics line written in this run, oldest first.
    const std::vector<std::string>& AnalyticsLines() const { return lines_; }
    // The best games by the year each reached, best first (two games that reached
    // the same year are two entries).
    std::vector<int> BestYears() const;

    // One analytics call as the JSON line the file holds.
    static std::string AnalyticsLine(const std::string& service, const std::string& method,
                                     const std::vector<ember::HostArg>& args);

private:
    void RewardAd();
    void StartPay(const std::string& productId);
    void SubmitScore(int64_t score);
    // The game in play has reached a year: its entry follows it; a year below the
    // one it had reached is a new game, with an entry of its own.
    void GameReached(int64_t year);
    void ShowLeaderboard();
    void WriteAnalytics(const std::string& service, const std::string& method,
                        const std::vector<ember::HostArg>& args);

    std::string saveDir_;
    ember::KeyValueStore* store_;
    std::map<ember::HostObject, std::string> classes_;  // object -> simple class name
    ember::HostObject next_ = 1;
    std::vector<std::string> lines_;
    bool writeFailed_ = false;
};

}  // namespace emberdeck
