// The store with the save's key and write rules (see SaveStore.h).
#include "game/save/SaveStore.h"

#include <limits>
#include <utility>

#include "engine/store/KeyValueStore.h"
#include "game/core/Saturate.h"

namespace emberdeck {

// Builds the saved keys and follows each write it makes with a save of the store. The constructor
// sets Ins, through which the records reach the store. A per-id word is built first and then
// prefixed: KillMonster with id 8003 in chapter 2 becomes P2_KillMonster_8003.
SaveStore* SaveStore::Ins = nullptr;

SaveStore::SaveStore(ember::KeyValueStore& s, SaveLinks l) : store(s), links(std::move(l)) {
    Ins = this;
}

SaveStore::~SaveStore() {
    // Progress of the last frame is not lost when the game closes before its end.
    if (frameChanged_)
        store.Save();
    if (Ins == this)
        Ins = nullptr;
}

std::string SaveStore::GetKey(const std::string& keyWord) const {
    const int chapter = links.curChapter ? links.curChapter() : 1;
    return "P" + std::to_string(chapter) + "_" + keyWord;
}

std::string SaveStore::PerId(const std::string& keyWord, int id) {
    return keyWord + "_" + std::to_string(id);
}

void SaveStore::RemoveKey(const std::string& key) {
    // A missing key costs no save.
    if (!store.HasKey(key))
        return;
    store.DeleteKey(key);
    store.Save();
}

void SaveStore::SetIntAndSave(const std::string& key, int value) {
    store.SetInt(key, value);
    store.Save();
}

int SaveStore::AddIntAndSave(const std::string& key, int add) {
    const int value = SaturatingAdd(store.GetInt(key, 0), add);
    SetIntAndSave(key, value);
    return value;
}

void SaveStore::SetIntThisFrame(const std::string& key, int value) {
    // The default differs from value, so a key holding another type is written over.
    const int other = value == std::numeric_limits<int>::max() ? value - 1 : value + 1;
    if (store.HasKey(key) && store.GetInt(key, other) == value)
        return;
    store.SetInt(key, value);
    SaveThisFrame();
}

int SaveStore::AddIntThisFrame(const std::string& key, int add) {
    // Nothing is counted while the tutorial runs: the count stands as it was kept.
    if (IsTutorialShowing())
        return store.GetInt(key, 0);
    const int value = SaturatingAdd(store.GetInt(key, 0), add);
    SetIntThisFrame(key, value);
    return value;
}

bool SaveStore::CommitFrame() {
    if (!frameChanged_)
        return true;
    frameChanged_ = false;
    return store.SaveUnsynced();
}

}  // namespace emberdeck
