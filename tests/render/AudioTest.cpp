// Sound on SDL's dummy driver (no sound card needed): the device opens, its thread
// mixes what the game asks for; and the silent fallback when no device opens.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <memory>
#include <string>

#include "engine/backend/sdl/SdlAudio.h"
#include "engine/log/Log.h"

namespace ember::test {
namespace {

// A tenth of a second of sine, 2205 samples at 22050. The step per sample is fixed, so the pitch
// rises with the rate. A peak of 8000 fits easily in 16 bits.
AudioClip Tone(const std::string& name, int rate) {
    AudioClip c;
    c.name = name;
    c.sampleRate = rate;
    for (int i = 0; i < rate / 10; ++i)
        c.samples.push_back(int16_t(8000 * std::sin(i * 0.05)));
    return c;
}

class Hum : public MusicSource {
public:
    int SampleRate() const override { return 22050; }
    void Render(float* out, int frames) override {
        for (int i = 0; i < frames; ++i)
            out[i] = 0.1f * float(std::sin(0.06 * double(n_++)));
        rendered += frames;
    }
    std::atomic<long> rendered{0};

private:
    long n_ = 0;
};

TEST(SdlAudio, PlaysRegisteredClipsOnTheDummyDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log::SetQuiet(true);
    Log::Clear();
    std::unique_ptr<AudioDevice> audio = SdlAudio::Open();
    ASSERT_NE(audio, nullptr) << (Log::Errors().empty() ? "" : Log::Errors().back());
    audio->Register(Tone("Click", 22050));  // converted to the device's rate
    auto theme = std::make_shared<Hum>();
    audio->RegisterMusic("Theme", theme);
    audio->SetEffectVolume(0.5f);
    audio->SetMusicVolume(0.2f);
    audio->PlayEffect("Click");
    audio->PlayMusic("Theme");
    // The device's own thread asks for the music as it plays.
    for (int i = 0; i < 200 && theme->rendered == 0; ++i)
        SDL_Delay(10);
    EXPECT_GT(theme->rendered, 0);
    audio->StopMusic();
    audio->PlayEffect("Unknown");  // logged once, nothing else happens
    audio->PlayEffect("Unknown");
    EXPECT_EQ(audio->played,
              (std::deque<std::string>{"Click", "music:Theme", "Unknown", "Unknown"}));
    int unknown = 0;
    for (const std::string& e : Log::Errors())
        unknown += e.find("'Unknown' was never registered") != std::string::npos;
    EXPECT_EQ(unknown, 1);
    audio.reset();
    Log::SetQuiet(false);
}

TEST(SdlAudio, NoDeviceMeansNoDeviceAndOneLogLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Log::SetQuiet(true);
    Log::Clear();
    EXPECT_EQ(SdlAudio::Open(), nullptr);
    EXPECT_TRUE(Log::Contains("no sound"));
    // The environment belongs to the whole process, so the working driver is put back for tests
    // that run later.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log::SetQuiet(false);
}

// A game of many years plays sounds without end: the silent device remembers the
// latest few, never all of them.
TEST(NullAudio, KeepsOnlyTheLatestSoundsAsked) {
    NullAudio audio;
    for (int i = 0; i < 10000; ++i)
        audio.PlayEffect("Click" + std::to_string(i));
    audio.PlayMusic("Theme");
    ASSERT_EQ(audio.played.size(), AudioDevice::kPlayedKept);
    EXPECT_EQ(audio.played.back(), "music:Theme");
    EXPECT_EQ(audio.played.front(), "Click" + std::to_string(10001 - AudioDevice::kPlayedKept));
}

}  // namespace
}  // namespace ember::test
