// A whole game on the shipped data that starts as a player's launch does, with
// a store that remembers every key written to it, the headless fixed step, and
// the pointer going through the real input routing.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../common/RecordingHost.h"
#include "engine/Engine.h"
#include "engine/store/MemoryStore.h"
#include "game/Game.h"

namespace emberdeck {
class Card;
}

namespace emberdeck::test {

constexpr float kStep = 1.0f / 60;

// Remembers the keys written (set or deleted) since the test armed it.
class WriteRecordingStore : public ember::MemoryStore {
public:
    void SetInt(const std::string& k, int v) override {
        Note(k);
        MemoryStore::SetInt(k, v);
    }
    void SetFloat(const std::string& k, float v) override {
        Note(k);
        MemoryStore::SetFloat(k, v);
    }
    void SetString(const std::string& k, const std::string& v) override {
        Note(k);
        MemoryStore::SetString(k, v);
    }
    void DeleteKey(const std::string& k) override {
        Note(k);
        MemoryStore::DeleteKey(k);
    }
    void DeleteAll() override {
        Note("*");
        MemoryStore::DeleteAll();
    }
    bool armed = false;
    std::set<std::string> written;

private:
    void Note(const std::string& k) {
        if (armed)
            written.insert(k);
    }
};

class TutorialGame : public ::testing::Test {
protected:
    void TearDown() override;
    // Builds the game; finishTutorial: the value stored before it starts (none when -1).
    // noHost: the host switched off (else a recording one).
    void Start(int finishTutorial = -1, const std::string& language = "English",
               bool noHost = false);
    // The host calls of one class ("Adjust", "Firebase"), as "SendEvent(...)".
    std::vector<std::string> CallsTo(const std::string& cls) const;
    void Frames(int n);
    void Run(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f)); }
    // A drag from one card (the first of its id) onto another, as the player does it.
    void DropCard(int fromId, int ontoId);
    void DropCardOn(int fromId, ember::Vec3 world);
    void Tap(ember::Vec3 world);
    emberdeck::Card* FirstOf(int id) const;
    int CountOf(int id) const;
    int Cards() const;
    // Draws the frame and writes it as a PNG under the temp folder; returns its path.
    std::string Shot(const std::string& name);

    std::unique_ptr<ember::Engine> engine;
    std::unique_ptr<Game> game;
    WriteRecordingStore* store = nullptr;
    RecordingHost host;
};

}  // namespace emberdeck::test
