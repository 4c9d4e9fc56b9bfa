// What the year cycle, the meal, selling and card bags ask of parts of the game
// that are not always there: the travel shop
// and monster doors, the ad-or-stones gate, the store, the rest offer, ads and
// analytics. The composition root fills these with
// the managers that answer them; an empty link is skipped (a question gets the
// answer of a game without that part), so the economy runs on its own in tests
// and before every part exists.
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace emberdeck {

class CardFactory;

struct EconomyLinks {
    EconomyLinks();
    ~EconomyLinks();
    EconomyLinks(const EconomyLinks&) = delete;
    EconomyLinks& operator=(const EconomyLinks&) = delete;
    static EconomyLinks* Ins;


    // ---- the new year ----
    std::function<void()> travelShopLeave;
    std::function<void(int year)> travelShopCome;
    std::function<void(int year)> monsterDoorCome;
    std::function<void()> timeToRestShow;

    // ---- platform ----
    // An analytics event with one text parameter ("GameNewDay", "GameDay", "3").
    std::function<void(const std::string& event, const std::string& param,
                       const std::string& value)>
        analytics;
    std::function<void(bool show)> pauseAds;  // right native ad and banner
    // The ad-or-stones gate for a bag's refresh; onSuccess runs when granted.
    std::function<void(std::function<void()> onSuccess)> refreshCardGate;
    std::function<void()> storeShow;
    // The interstitial before leaving a lost game; then must run (at once when
    // ads are removed or there is no host).
    std::function<void(std::function<void()> then)> interstitialAd;

    // Helpers that answer for a missing link.
    static bool Tutorial();
    static void Analytics(const std::string& event, const std::string& param,
                          const std::string& value);
    template <class Fn, class... Args>
    static void Call(Fn EconomyLinks::*link, Args&&... args) {
        if (Ins && Ins->*link)
            (Ins->*link)(std::forward<Args>(args)...);
    }
};

}  // namespace emberdeck
