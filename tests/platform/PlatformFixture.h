// A whole game on a copy of the shipped content whose host is a recording one (or
// the desktop's, or none), with a save that can outlive the game, frames of a
// fixed step and pictures for a person to look at.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../common/RecordingHost.h"
#include "engine/Engine.h"
#include "game/Game.h"

namespace emberdeck::test {

enum class HostKind { Recording, Desktop, Off };

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Store rows (id, price, stones, bonus stones) in place of the shipped offers.
    void StoreRows(const std::vector<std::string>& rows);
    // Builds the engine (its save on disk in the test's folder) and the game.
    void Start(HostKind kind = HostKind::Recording);
    // The same with the game options a test chose.
    void StartWith(const GameOptions& options);
    // A game with no window that skips the splash, in English, on host.
    static GameOptions Options(ember::Host* host);
    // Ends the game and the engine; the save stays for the next Start.
    void Stop();
    // A new game on the table, the clock running.
    void NewGame();
    void Frames(int n);
    void RealSeconds(float seconds);
    void Shot(const std::string& name);

    // The calls the recording host got, as "RewardAD.ShowAD()", since the last Take.
    std::vector<std::string> TakeCalls();
    std::string Notice() const;  // the short notice's text
    int Stones() const;

    std::filesystem::path dir;      // content and save
    std::filesystem::path saveDir;  // the save folder
    RecordingHost host;
    std::unique_ptr<ember::Engine> engine;
    std::unique_ptr<Game> game;

private:
    size_t taken_ = 0;
};

}  // namespace emberdeck::test
