// The store every saved value lives in, with the save's rules for its keys and
// writes: the chapter's keys, a save of the store after every write, and writes
// held back while the scripted tutorial runs. Progress that changes many times a
// game (achievement bests, the game's counters, the lists of cards, ideas and
// tasks) is written with the frame instead: CommitFrame() at the frame's end
// commits all of it at once, without waiting for the device (the next game save
// does), and a frame that changed nothing commits nothing. The saved records (LD_*) write
// through it; LocalDataMgr, the keeper of everything saved, is the one SaveStore
// of a game and says when writes are held back.
#pragma once

#include <string>

#include "game/save/SaveLinks.h"

namespace ember {
class KeyValueStore;
}

namespace emberdeck {

class SaveStore {
public:
    SaveStore(ember::KeyValueStore& store, SaveLinks links);
    virtual ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;
    static SaveStore* Ins;

    // "P{chapter}_{word}".
    std::string GetKey(const std::string& keyWord) const;
    // "{word}_{id}".
    static std::string PerId(const std::string& keyWord, int id);
    void RemoveKey(const std::string& key);  // deletes it if present and saves
    void SetIntAndSave(const std::string& key, int value);
    int AddIntAndSave(const std::string& key, int add);  // returns the new value
    // Progress written with the frame: a value set to what it holds writes nothing.
    void SetIntThisFrame(const std::string& key, int value);
    // Returns the new value; while the tutorial runs adds nothing and returns the kept one.
    int AddIntThisFrame(const std::string& key, int add);
    void SaveThisFrame() { frameChanged_ = true; }  // the store was changed
    // The frame's end: commits the frame's progress in one transaction; false
    // (logged by the store) when it could not be written: it is tried again with
    // the next commit, and stays in memory meanwhile.
    bool CommitFrame();

    // While true nothing is written but the sound switches.
    virtual bool IsTutorialShowing() const = 0;

    // The store every saved value lives in; the few keys other managers keep
    // themselves (LocalKeys, last group) are read and written on it directly.
    ember::KeyValueStore& store;
    SaveLinks links;

private:
    bool frameChanged_ = false;
};

}  // namespace emberdeck
