// The static event bus: multicast callbacks fired synchronously inside the
// operation that changes something. A Game clears every subscription when it ends.
// Header-only so the configuration loader can fire OnFinishLoadCfgs too.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace emberdeck {

class Card;

template <class... Args>
class GameEvent {
public:
    using Fn = std::function<void(Args...)>;
    // Returns a token for Remove. Subscribers run in the order they attached.
    uint64_t Add(Fn fn) {
        uint64_t id = ++lastId_;
        subs_.push_back({id, std::move(fn)});
        return id;
    }
    void Remove(uint64_t id) {
        for (auto& s : subs_)
            if (s.id == id)
                s.fn = nullptr;
        std::erase_if(subs_, [](const Sub& s) { return !s.fn; });
    }
    // A subscriber added while firing is first called at the next firing; one
    // removed while firing is not called any more.
    void Invoke(Args... args) {
        if (subs_.empty())
            return;
        std::vector<uint64_t> ids;
        ids.reserve(subs_.size());
        for (auto& s : subs_)
            ids.push_back(s.id);
        for (uint64_t id : ids) {
            for (auto& s : subs_) {
                if (s.id != id)
                    continue;
                Fn fn = s.fn;  // a copy: the subscriber may remove itself
                if (fn)
                    fn(args...);
                break;
            }
        }
    }
    void Clear() { subs_.clear(); }
    int Count() const { return static_cast<int>(subs_.size()); }

private:
    struct Sub {
        uint64_t id;
        Fn fn;
    };
    std::vector<Sub> subs_;
    uint64_t lastId_ = 0;
};

struct EventClass {
    static inline GameEvent<> OnFinishLoadCfgs;
    static inline GameEvent<> OnTimerSecond;
    static inline GameEvent<float> OnBgMusicVolumeChanged;
    static inline GameEvent<float> OnAudioVolumeChanged;
    static inline GameEvent<> OnFoodAmountUpdate;
    static inline GameEvent<> OnCardLimitAmountUpdate;
    static inline GameEvent<> OnGoldAmountUpdate;
    static inline GameEvent<> OnCardsAmountUpdate;
    static inline GameEvent<int> OnUnlockTreeCard;
    static inline GameEvent<int> OnTaskFinished;
    // A new game cleared the finished tasks of the last one.
    static inline GameEvent<> OnTasksCleared;
    static inline GameEvent<int> OnAchieveFinished;
    static inline GameEvent<> OnUpdateMagicStone;
    static inline GameEvent<int> OnAchiveStarAmountUpdate;
    static inline GameEvent<> OnGotAchieveStar;
    static inline GameEvent<int> OnGotNewCard;
    static inline GameEvent<> OnUpdateCard;
    // A card was shown on the table, made or restored (at the end of Card::Show):
    // the monster door looks at it with the year.
    static inline GameEvent<Card*> OnCardShown;
    // The clock began a new year, with its number: the travel shop of the last
    // year leaves and another may come, then the year's monster door may open
    // (the shop is made first and so hears it first).
    static inline GameEvent<int> OnNewYear;
    // A card was made on the table and counted, with its id (not gold, which is
    // a number): the tasks and the achievements look at what the table holds,
    // and then the analytics report a boss's coming (they are made after them).
    static inline GameEvent<int> OnCardMade;
    // An idea card taught an idea the player had not had, with the card's id.
    static inline GameEvent<int> OnGotNewIdea;
    // A game, new or continued, is laid out on the table: its clock runs, its bag
    // buttons hold their bags and its saved stacks are back.
    static inline GameEvent<> OnTableReady;
    // The removal of ads the player paid for was delivered.
    static inline GameEvent<> OnDisableAD;

    static void ClearAll() {
        OnFinishLoadCfgs.Clear();
        OnTimerSecond.Clear();
        OnBgMusicVolumeChanged.Clear();
        OnAudioVolumeChanged.Clear();
        OnFoodAmountUpdate.Clear();
        OnCardLimitAmountUpdate.Clear();
        OnGoldAmountUpdate.Clear();
        OnCardsAmountUpdate.Clear();
        OnUnlockTreeCard.Clear();
        OnTaskFinished.Clear();
        OnTasksCleared.Clear();
        OnAchieveFinished.Clear();
        OnUpdateMagicStone.Clear();
        OnAchiveStarAmountUpdate.Clear();
        OnGotAchieveStar.Clear();
        OnGotNewCard.Clear();
        OnUpdateCard.Clear();
        OnCardShown.Clear();
        OnCardMade.Clear();
        OnGotNewIdea.Clear();
        OnTableReady.Clear();
        OnDisableAD.Clear();
    }
};

}  // namespace emberdeck
