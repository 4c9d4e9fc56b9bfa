// The keeper of everything saved (see LocalDataMgr.h).
#include "game/save/LocalDataMgr.h"

#include <exception>

#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/config/CfgMgr.h"
#include "game/core/EventClass.h"
#include "game/core/Saturate.h"
#include "game/core/TutorialState.h"
#include "game/save/LocalKeys.h"
#include "game/save/ProgressReports.h"

namespace emberdeck {

// Reads and writes the saved state: it checks the layout version first, then serves single values
// by key and hands lists and counters to its data members. A game save pulls the table, year,
// timer and gold through links and writes them in one transaction; the two clearing methods work
// the same way. Most setters return early while the tutorial runs. Some changes are also announced
// through EventClass or ProgressReports once they are stored.
LocalDataMgr* LocalDataMgr::Ins = nullptr;

namespace {
constexpr int kNoSavedGameDays = -1;
constexpr int kFirstYear = 1;

// One transaction of the store. Should a listener called inside it throw, the
// batch is still closed, so later saves are not held back for good.
class Transaction {
public:
    explicit Transaction(ember::KeyValueStore& s) : store_(s) { store_.BeginBatch(); }
    // Runs with open_ still true only when the scope was left without Commit, for example by an
    // exception; the writes made so far are then committed, not undone.
    ~Transaction() {
        if (open_)
            store_.CommitBatch();
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    bool Commit(const char* what) {
        // Cleared before the attempt, so that the destructor does not close the batch a second
        // time, even when the write fails.
        open_ = false;
        if (store_.CommitBatch())
            return true;
        ember::Log::Error(std::string("错误：") + what +
                          " could not be written; the store keeps the last one");
        return false;
    }

private:
    ember::KeyValueStore& store_;
    bool open_ = true;
};
}  // namespace

LocalDataMgr::LocalDataMgr(ember::KeyValueStore& s, SaveLinks l) : SaveStore(s, std::move(l)) {
    Ins = this;
    // The version check comes before the encyclopedia is read: if the save is refused, Init must
    // find the store already detached from it and not load its cards.
    CheckSaveVersion();
    baiKeHasCard.Init();
}

void LocalDataMgr::CheckSaveVersion() {
    const char* key = LocalKeys::SaveVersion;
    if (!store.HasKey(key)) {
        // A fresh install has no number either, so it also counts as version 1 and gets the
        // current number below.
        foundSaveVersion_ = kFirstSaveVersion;
    } else {
        foundSaveVersion_ = store.GetInt(key, 0);
        // 0 and negative numbers end up here, and so does the default 0.
        if (foundSaveVersion_ < kFirstSaveVersion) {
            // Nothing this game ever wrote: the keys beside it are read as the first
            // layout, which every later one keeps.
            ember::Log::Error(
                "save: the save's version is damaged (no number of 1 or more); its keys are "
                "read as those of version " +
                std::to_string(kFirstSaveVersion));
            foundSaveVersion_ = kFirstSaveVersion;
        }
    }
    if (foundSaveVersion_ > kSaveVersion) {
        const std::string why = "it was written by a newer version of the game (save version " +
                                std::to_string(foundSaveVersion_) + ", this one reads up to " +
                                std::to_string(kSaveVersion) + ")";
        ember::Log::Error("save: the saved game and progress are not read: " + why +
                          "; they are kept untouched for that version");
        // From here on the store no longer works on the saved data, and returning at once keeps
        // this version's number from being written over the newer one.
        store.LeaveSaveAsItIs(why);
        return;
    }
    // Version 1 differs from 2 only in carrying no number: its keys stand as they are.
    if (foundSaveVersion_ < kSaveVersion)
        SetIntAndSave(key, kSaveVersion);
}

LocalDataMgr::~LocalDataMgr() {
    // A keeper made later has taken over Ins; destroying the earlier one must not clear the
    // pointer to it.
    if (Ins == this)
        Ins = nullptr;
}

bool LocalDataMgr::IsTutorialShowing() const {
    return TutorialState::Showing();
}

int LocalDataMgr::GetIntWrittenBack(const std::string& key, int def) {
    if (store.HasKey(key))
        return store.GetInt(key, def);
    // While the tutorial runs the default is returned but not stored, so the key stays missing
    // until a later read.
    if (!IsTutorialShowing())
        SetIntAndSave(key, def);
    return def;
}

// ---- the running game ----

bool LocalDataMgr::SaveGameData() {
    // True means that nothing failed: the tutorial's game is not meant to be saved.
    if (IsTutorialShowing())
        return true;
    if (!links.tableStacks || !links.spendDays || !links.yearTimer || !links.goldAmount) {
        // Saving without the table would replace a good save with an empty one.
        ember::Log::Error("错误：the game save is not linked to the table and the year clock");
        return false;
    }
    // One transaction: the old stacks are deleted and the new ones written with
    // the year, timer and gold, so a crash never leaves half a game behind.
    // The game is read before the batch opens, so nothing can leave it open.
    // Only the game on the table replaces the saved one: a year end that outlived
    // its game would save an emptied table.
    if (links.gameOnTable && !links.gameOnTable()) {
        ember::Log::Error("错误：no game is on the table, the saved game is kept");
        return false;
    }
    const std::vector<CardGroup> stacks = links.tableStacks();
    const int years = links.spendDays();
    const float timer = links.yearTimer();
    // This link is optional, unlike the four checked above: unset, it counts as not selling.
    const bool selling = links.sellingPhase && links.sellingPhase();
    Transaction batch(store);
    groupsCardsData.SaveData(stacks);
    SaveGameDaysAndTimer(years, timer);
    SaveGoldAmount();
    if (selling) {
        store.SetInt(GetKey(LocalKeys::SellingCards), 1);
        store.Save();
    } else {
        // The flag has to be removed, not just left unwritten: a 1 from an earlier save would make
        // IsSavedInSellingPhase true for a year that is no longer selling.
        RemoveKey(GetKey(LocalKeys::SellingCards));
    }
    return batch.Commit("the game save");
}

void LocalDataMgr::SaveGameDaysAndTimer(int years, float timer) {
    if (IsTutorialShowing())
        return;
    store.SetInt(GetKey(LocalKeys::GameDays), years);
    store.Save();
    store.SetFloat(GetKey(LocalKeys::LastCountTimer), timer);
    store.Save();
}

void LocalDataMgr::SaveGoldAmount() {
    if (IsTutorialShowing())
        return;
    if (!links.goldAmount)
        return;
    // The amount is fetched from the link at the moment of saving, so callers change the gold
    // first and call this afterwards.
    SetIntAndSave(GetKey(LocalKeys::GoldAmount), links.goldAmount());
}

bool LocalDataMgr::IsSavedInSellingPhase() const {
    return store.GetInt(GetKey(LocalKeys::SellingCards), 0) == 1;
}

bool LocalDataMgr::IsSavedGameDays() const {
    // The year's key stands for the whole saved game: SaveGameData writes it and both clearing
    // methods remove it.
    return store.HasKey(GetKey(LocalKeys::GameDays));
}

int LocalDataMgr::GetGameDays() const {
    return store.GetInt(GetKey(LocalKeys::GameDays), kNoSavedGameDays);
}

float LocalDataMgr::GetLastCountTimer() const {
    return store.GetFloat(GetKey(LocalKeys::LastCountTimer), 0.0f);
}

int LocalDataMgr::GetGoldAmount() const {
    return store.GetInt(GetKey(LocalKeys::GoldAmount), 0);
}

bool LocalDataMgr::ClearChapter() {
    if (IsTutorialShowing())
        return true;
    // Everything down to Commit belongs to one batch, including what the listeners called in
    // between may store.
    Transaction batch(store);
    // Done before OnTasksCleared fires below, so a listener that asks IsFinishTask already gets
    // false.
    tasksData.Clear();
    for (const char* word :
         {LocalKeys::NewbieGuidedTask, LocalKeys::UsedFirstCardBag, LocalKeys::UsedSecondCardBag,
          LocalKeys::GameDays, LocalKeys::LastCountTimer, LocalKeys::GoldAmount,
          LocalKeys::SellingCards})
        RemoveKey(GetKey(word));
    // The switches are settings and survive a new game; they are only announced again, as volume 1
    // for on and 0 for off. Reading a missing switch also stores it as on.
    const bool musicOn = GetMusicOn();
    EventClass::OnBgMusicVolumeChanged.Invoke(musicOn ? 1.0f : 0.0f);
    const bool audioOn = GetAudioOn();
    EventClass::OnAudioVolumeChanged.Invoke(audioOn ? 1.0f : 0.0f);
    RemoveKey(GetKey(LocalKeys::ApplyCardTreeToDesk));
    groupsCardsData.ClearAll();
    // The task list shows no done marks of the last game.
    EventClass::OnTasksCleared.Invoke();
    // Removes one key for each id from 8000 to 8099, whether or not that monster was killed; a
    // counter outside that range would carry over into the new game.
    killMonsterData.Clear();
    manLowMadeData.Clear();
    RemoveKey(GetKey(LocalKeys::OpenBaoXiang));
    return batch.Commit("clearing the last game for a new one");
}

bool LocalDataMgr::ClearLastGameData() {
    if (IsTutorialShowing())
        return true;
    // Narrower than ClearChapter: finished tasks, kill and gathering counters, used-bag flags and
    // the applied idea stay until a new game clears them.
    Transaction batch(store);
    RemoveKey(GetKey(LocalKeys::GameDays));
    RemoveKey(GetKey(LocalKeys::LastCountTimer));
    RemoveKey(GetKey(LocalKeys::GoldAmount));
    RemoveKey(GetKey(LocalKeys::SellingCards));
    groupsCardsData.ClearAll();
    return batch.Commit("clearing the finished game");
}

bool LocalDataMgr::IsUsedFirstCardBag() const {
    // Only the presence of the key counts, not its value.
    return store.HasKey(GetKey(LocalKeys::UsedFirstCardBag));
}

void LocalDataMgr::SetUsedFirstCardBag() {
    if (IsTutorialShowing())
        return;
    SetIntAndSave(GetKey(LocalKeys::UsedFirstCardBag), 1);
}

bool LocalDataMgr::IsUsedSecondCardBag() const {
    return store.HasKey(GetKey(LocalKeys::UsedSecondCardBag));
}

void LocalDataMgr::SetUsedSecondCardBag() {
    if (IsTutorialShowing())
        return;
    SetIntAndSave(GetKey(LocalKeys::UsedSecondCardBag), 1);
}

void LocalDataMgr::SetApplyIdeaToDesk(int treeCardId, bool isApply) {
    if (IsTutorialShowing())
        return;
    const std::string key = GetKey(LocalKeys::ApplyCardTreeToDesk);
    // One key holds the applied entry, so applying 15 after 12 leaves only 15 applied.
    if (isApply)
        SetIntAndSave(key, treeCardId);
    else
        RemoveKey(key);
}

bool LocalDataMgr::IsApplyedIdeaToDesk(int treeCardId) const {
    int applied = 0;
    // The result of the lookup is tested first: with nothing applied, applied stays 0 and would
    // otherwise match a treeCardId of 0.
    return GetApplyedTreeCardId(applied) && applied == treeCardId;
}

bool LocalDataMgr::GetApplyedTreeCardId(int& treeCardId) const {
    const std::string key = GetKey(LocalKeys::ApplyCardTreeToDesk);
    // treeCardId is left as the caller set it when nothing is applied, so its value means
    // something only after true.
    if (!store.HasKey(key))
        return false;
    treeCardId = store.GetInt(key);
    return true;
}

bool LocalDataMgr::GetApplyedTreeCardCfg(std::shared_ptr<const CardCfg>& treeCardCfg) const {
    int id = 0;
    if (!GetApplyedTreeCardId(id))
        return false;
    // A missing card table gives null just as an unknown id does; both are logged and return
    // false.
    treeCardCfg = CfgMgr::Instance ? CfgMgr::Instance->Get<CardCfg>(CfgType::Card, id) : nullptr;
    if (treeCardCfg)
        return true;
    ember::Log::Error("异常：" + std::to_string(id) + " (the idea applied to the desk is no card)");
    return false;
}

void LocalDataMgr::SetNewbieTaskGuided(int taskId) {
    if (IsTutorialShowing())
        return;
    SetIntAndSave(GetKey(LocalKeys::NewbieGuidedTask), taskId);
}

int LocalDataMgr::GetNewbieTaskGuided() const {
    return store.GetInt(GetKey(LocalKeys::NewbieGuidedTask), 0);
}

int LocalDataMgr::CountOpenBaoXiangTimes() {
    return AddIntThisFrame(GetKey(LocalKeys::OpenBaoXiang), 1);
}

// ---- lasting progress ----

void LocalDataMgr::AddMagicStoneAmount(int addAmount) {
    if (IsTutorialShowing())
        return;
    // Adds to the mended count, not to the raw stored one: with -5 stored, a gain of 3 starts from
    // 0 and saves 3.
    SetIntAndSave(LocalKeys::MagicStone, SaturatingAdd(GetMagicStoneAmount(), addAmount));
    EventClass::OnUpdateMagicStone.Invoke();
}

int LocalDataMgr::GetMagicStoneAmount() {
    const int stones = GetIntWrittenBack(LocalKeys::MagicStone, 0);
    if (stones >= 0)
        return stones;
    // No spending takes the purse below 0: a negative count is damage, shown and spent
    // as none (the next gain writes the mended count).
    ember::Log::ErrorOnce("错误：the saved magic stones " + std::to_string(stones) +
                          " are below 0; 0 is used");
    return 0;
}

bool LocalDataMgr::IsDisableAD() {
    // Only 1 means disabled; any other stored number leaves adverts on.
    return GetIntWrittenBack(LocalKeys::DisableAD, 0) == 1;
}

void LocalDataMgr::DisableAD() {
    if (IsTutorialShowing())
        return;
    SetIntAndSave(LocalKeys::DisableAD, 1);
}

// The sound switches are the player's settings: they are kept even while the
// tutorial runs.
bool LocalDataMgr::GetSwitch(const char* keyWord) {
    const std::string key = GetKey(keyWord);
    // A missing switch is on, and that is stored at once, so the key exists from the first read.
    if (!store.HasKey(key)) {
        SetIntAndSave(key, 1);
        return true;
    }
    return store.GetInt(key) == 1;
}

void LocalDataMgr::SetSwitch(const char* keyWord, bool isOn) {
    SetIntAndSave(GetKey(keyWord), isOn ? 1 : 0);
}

void LocalDataMgr::SetMusic(bool isOn) {
    SetSwitch(LocalKeys::MusicOn, isOn);
}
bool LocalDataMgr::GetMusicOn() {
    return GetSwitch(LocalKeys::MusicOn);
}
void LocalDataMgr::SetAudio(bool isOn) {
    SetSwitch(LocalKeys::AudioOn, isOn);
}
bool LocalDataMgr::GetAudioOn() {
    return GetSwitch(LocalKeys::AudioOn);
}

void LocalDataMgr::SetMaxGameDay(int gameDay) {
    if (IsTutorialShowing())
        return;
    const std::string key = GetKey(LocalKeys::MaxGameDay);
    // HasKey matters for the first record: GetMaxGameDay answers 1 without a key, yet reaching
    // year 1 must still be stored and reported. With 5 stored, 5 stops here and 6 goes on.
    if (store.HasKey(key) && store.GetInt(key) >= gameDay)
        return;
    SetIntAndSave(key, gameDay);
    // The new best is already saved at this point, so a refusal by the leaderboard is only logged
    // and the local record stands.
    if (ProgressReports::Ins && !ProgressReports::Ins->BestYear(gameDay))
        ember::Log::Error(
            "the leaderboard did not take the score 错误：保存最大游戏天数到服务器异常!");
}

int LocalDataMgr::GetMaxGameDay() const {
    return store.GetInt(GetKey(LocalKeys::MaxGameDay), kFirstYear);
}

}  // namespace emberdeck
