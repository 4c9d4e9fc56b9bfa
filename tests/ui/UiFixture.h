// A whole game on the shipped data with an in-memory store and an audio device
// that remembers what it was given, driven by the headless fixed step; the
// pointer goes through the real input routing at reference-pixel positions.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/store/MemoryStore.h"
#include "game/Game.h"

namespace emberdeck::test {

constexpr float kStep = 1.0f / 60;

class RecordingAudio : public ember::NullAudio {
public:
    void Register(const ember::AudioClip& clip) override { clips[clip.name] = clip; }
    void RegisterMusic(const std::string& name, std::shared_ptr<ember::MusicSource> s) override {
        music[name] = std::move(s);
    }
    void SetMusicVolume(float v) override { musicVolume = v; }
    void SetEffectVolume(float v) override { effectVolume = v; }
    void SetMusicFade(float level) override { musicFade = level; }
    std::map<std::string, ember::AudioClip> clips;
    std::map<std::string, std::shared_ptr<ember::MusicSource>> music;
    float musicVolume = -1, effectVolume = -1, musicFade = 1;
};

class UiGame : public ::testing::Test {
protected:
    void TearDown() override;
    // Builds the engine and the game on dataDir (the shipped data when empty) and
    // enters the start screen. store: values set before the game starts.
    void Start(const std::string& language = "English", const std::string& dataDir = "",
               std::unique_ptr<ember::KeyValueStore> store = nullptr);
    void Frames(int n);
    void Run(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f)); }
    // A press and release at a point of the 1920x1080 reference screen.
    void Tap(ember::Vec2 reference);
    void Press(ember::Vec2 reference);
    void Release(ember::Vec2 reference);
    ember::Vec2 ReferenceOf(const ember::Node* n) const;
    // Draws the frame headless and writes it as a PNG under the temp folder; returns its path.
    std::string Shot(const std::string& name);

    std::unique_ptr<ember::Engine> engine;
    std::unique_ptr<Game> game;
    RecordingAudio* audio = nullptr;
};

}  // namespace emberdeck::test
