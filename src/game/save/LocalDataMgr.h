// The keeper of everything saved: the running game (stacks, year, timer, gold,
// per-game counters and flags) and lasting progress (ideas, encyclopedia,
// achievements, magic stones, settings). It is the only code that names keys;
// other managers call its operations. Every write is followed by a save of the
// store, but progress that changes during play, which is committed with the
// frame (see SaveStore.h); a game save, a new game's clearing and the clearing of a finished game
// each commit as one transaction, so a crash leaves the whole old save or the
// whole new one. While the scripted tutorial runs nothing is written but the
// sound switches.
#pragma once

#include <memory>
#include <string>

#include "game/save/LD_Achieve.h"
#include "game/save/LD_Card.h"
#include "game/save/LD_GotAchieveReward.h"
#include "game/save/LD_HasCard.h"
#include "game/save/LD_Ideas.h"
#include "game/save/LD_KillMonster.h"
#include "game/save/LD_ManLowMade.h"
#include "game/save/LD_Task.h"
#include "game/save/SaveStore.h"

namespace emberdeck {

struct CardCfg;

class LocalDataMgr : public SaveStore {
public:
    // The layout of the saved keys this game writes and reads. A save without the
    // number was written before saves carried one: its keys are read as they are
    // and the number is added. Raise it when a key's meaning or text changes, and
    // teach the constructor to bring the older layout up to it.
    static constexpr int kSaveVersion = 2;
    static constexpr int kFirstSaveVersion = 1;  // the saves that carry no number

    // Checks the save's version, then reads the encyclopedia at once (it is needed
    // before any card is made). A save of a newer version is refused: the store
    // lets go of it untouched and this game runs as on a fresh install, in memory.
    explicit LocalDataMgr(ember::KeyValueStore& store, SaveLinks links = {});
    ~LocalDataMgr() override;
    static LocalDataMgr* Ins;

    // The version the save was found with when the game started.
    int FoundSaveVersion() const { return foundSaveVersion_; }
    // The save was written by a newer version and is left as it is.
    bool IsSaveRefused() const { return foundSaveVersion_ > kSaveVersion; }

    // The running game.
    bool SaveGameData();  // false when the store could not write it
    void SaveGameDaysAndTimer(int years, float timer);
    void SaveGoldAmount();
    bool IsSavedGameDays() const;
    int GetGameDays() const;          // -1 when no game is saved
    float GetLastCountTimer() const;  // 0
    int GetGoldAmount() const;        // 0
    // The saved year was left in its selling phase: its meal is eaten and the
    // table must come down to the card limit before the next year.
    bool IsSavedInSellingPhase() const;
    bool ClearChapter();       // a new game: clears what belongs to one game
    bool ClearLastGameData();  // a finished game: no continuation is offered

    bool IsUsedFirstCardBag() const;
    void SetUsedFirstCardBag();
    bool IsUsedSecondCardBag() const;
    void SetUsedSecondCardBag();
    void SetApplyIdeaToDesk(int treeCardId, bool isApply);
    bool IsApplyedIdeaToDesk(int treeCardId) const;
    // False when no card-tree entry is applied; otherwise true with its card id.
    bool GetApplyedTreeCardId(int& treeCardId) const;
    // As above, with the card record of the applied entry; false (logged) when the
    // card table has no such card.
    bool GetApplyedTreeCardCfg(std::shared_ptr<const CardCfg>& treeCardCfg) const;
    void SetNewbieTaskGuided(int taskId);
    int GetNewbieTaskGuided() const;
    int CountOpenBaoXiangTimes();  // adds one chest opened, returns the count

    // Lasting progress.
    void AddMagicStoneAmount(int addAmount);  // negative to spend
    int GetMagicStoneAmount();                // writes 0 when missing
    bool IsDisableAD();                       // writes 0 when missing
    void DisableAD();
    void SetMusic(bool isOn);
    bool GetMusicOn();  // writes 1 when missing
    void SetAudio(bool isOn);
    bool GetAudioOn();  // writes 1 when missing
    // Keeps the best year reached and reports a new best to the leaderboard.
    void SetMaxGameDay(int gameDay);
    int GetMaxGameDay() const;  // 1
    bool IsFindCard(int cardId) const { return baiKeHasCard.IsGotCard(cardId); }

    bool IsTutorialShowing() const override;

    LD_Ideas ideasData;
    LD_Task tasksData;
    LD_Card groupsCardsData;  // writes the stacks; GameDataMgr keeps its own for reading
    LD_Achieve achieveData;
    LD_KillMonster killMonsterData;
    LD_ManLowMade manLowMadeData;
    LD_GotAchieveReward gotAchieveReward;
    LD_HasCard baiKeHasCard;

private:
    void CheckSaveVersion();
    bool GetSwitch(const char* keyWord);
    void SetSwitch(const char* keyWord, bool isOn);
    int GetIntWrittenBack(const std::string& key, int def);
    int foundSaveVersion_ = kSaveVersion;
};

}  // namespace emberdeck
