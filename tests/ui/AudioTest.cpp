// The game's own sounds: every clip is made, each sounds like what it marks (a
// low thud, a high coin, a rising whoosh, a long chime), and the tunes loop
// without a step at the seam. The switches set the two volumes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "UiFixture.h"
#include "game/core/EventClass.h"
#include "game/kit/BaseAudioMgr.h"
#include "game/kit/SoundBank.h"
#include "game/save/LocalDataMgr.h"

namespace emberdeck::test {
namespace {

const std::vector<ember::AudioClip>& Clips() {
    static const auto clips = SoundBank::MakeAll();
    return clips;
}

const ember::AudioClip& ClipNamed(const std::string& name) {
    for (const auto& c : Clips())
        if (c.name == name)
            return c;
    static const ember::AudioClip none;
    ADD_FAILURE() << "no clip " << name;
    return none;
}

float Seconds(const ember::AudioClip& c) {
    return float(c.samples.size()) / float(c.sampleRate);
}

// Zero crossings per second over [from, to) of the clip's length, where it is
// loud enough to hear: a rough measure of how high a sound is.
float Brightness(const ember::AudioClip& c, float from = 0, float to = 1) {
    const size_t a = size_t(from * c.samples.size()), b = size_t(to * c.samples.size());
    int crossings = 0, loud = 0;
    for (size_t i = a + 1; i < b; ++i) {
        if (std::abs(c.samples[i]) < 300)
            continue;
        ++loud;
        crossings += (c.samples[i - 1] < 0) != (c.samples[i] < 0);
    }
    return loud ? float(crossings) * c.sampleRate / float(loud) : 0;
}

double Energy(const ember::AudioClip& c, float from, float to) {
    const size_t a = size_t(from * c.samples.size()), b = size_t(to * c.samples.size());
    double e = 0;
    for (size_t i = a; i < b; ++i)
        e += double(c.samples[i]) * c.samples[i];
    return e / double(std::max<size_t>(1, b - a));
}

TEST(SoundBankTest, EveryIndexTheButtonsAndBothTunesHaveAClip) {
    ASSERT_EQ(Clips().size(), 24u + 2 + 2);
    for (int i = 0; i < 24; ++i) {
        const auto& c = Clips()[size_t(i)];
        EXPECT_EQ(c.name, AudioClipName(static_cast<AudioIndex>(i)));
        EXPECT_GT(Seconds(c), 0.05f) << c.name;
        EXPECT_LT(Seconds(c), 2.0f) << c.name << ": effects are short";
        const int peak = std::abs(
            *std::max_element(c.samples.begin(), c.samples.end(),
                              [](int16_t x, int16_t y) { return std::abs(x) < std::abs(y); }));
        EXPECT_GT(peak, 20000) << c.name;
        // Every effect ends in silence, never on a step.
        EXPECT_LT(std::abs(c.samples.back()), 200) << c.name;
        EXPECT_LT(std::abs(c.samples.front()), 2000) << c.name;
    }
    EXPECT_GT(Seconds(ClipNamed("LoginBg")), 8);
    EXPECT_GT(Seconds(ClipNamed("GameBg")), 8);
    ClipNamed("NormalBtn");
    ClipNamed("StoneBtn");
}

TEST(SoundBankTest, EachEffectSoundsLikeWhatItMarks) {
    const auto& thud = ClipNamed("StackInGroup");
    const auto& coin = ClipNamed("GoldAddToBox");
    const auto& chime = ClipNamed("TaskFinish");
    const auto& whoosh = ClipNamed("BuyCardBag");
    // A soft thud is low and short; a coin rings high.
    EXPECT_LT(Brightness(thud), 1000);
    EXPECT_LT(Seconds(thud), 0.3f);
    EXPECT_GT(Brightness(coin), 2000);
    EXPECT_GT(Brightness(coin), 3 * Brightness(thud));
    // A chime rings on: still sounding after half a second.
    EXPECT_GT(Energy(chime, 0.45f, 0.6f), 0.02 * Energy(chime, 0, 0.2f));
    EXPECT_GT(Brightness(chime), 1000);
    // A rising whoosh: higher and louder towards its end than at its start.
    EXPECT_GT(Brightness(whoosh, 0.55f, 0.7f), 1.5f * Brightness(whoosh, 0.05f, 0.25f));
    EXPECT_GT(Energy(whoosh, 0.5f, 0.7f), 2 * Energy(whoosh, 0.05f, 0.25f));
}

TEST(SoundBankTest, TunesLoopWithoutAStepAtTheSeam) {
    for (const char* name : {"LoginBg", "GameBg"}) {
        const auto& c = ClipNamed(name);
        ASSERT_GT(c.samples.size(), 1000u);
        std::vector<int> steps;
        for (size_t i = 1; i < c.samples.size(); ++i)
            steps.push_back(std::abs(c.samples[i] - c.samples[i - 1]));
        std::sort(steps.begin(), steps.end());
        const int typical = steps[steps.size() * 99 / 100];
        const int seam = std::abs(c.samples.front() - c.samples.back());
        EXPECT_LE(seam, typical) << name << ": the jump from the last sample to the first";
        // The tune is sounding at the seam (the seam is not hidden in silence) and
        // the slope carries across it: the second difference stays small too.
        const size_t n = c.samples.size();
        const int curve = std::abs(c.samples[0] - 2 * c.samples[n - 1] + c.samples[n - 2]);
        EXPECT_LE(curve, typical) << name;
        EXPECT_GT(std::abs(c.samples[n - 100]) + std::abs(c.samples[100]), 0) << name;
    }
}

class AudioGame : public UiGame {};

TEST_F(AudioGame, TheManagerRegistersEveryClipAndPlaysByIndex) {
    Start();
    EXPECT_EQ(audio->clips.size(), 28u);
    EXPECT_EQ(audio->musicVolume, 1);
    EXPECT_EQ(audio->effectVolume, 1);
    EXPECT_EQ(audio->played.back(), "music:LoginBg");
    audio->played.clear();
    BaseAudioMgr::ins->Play(AudioIndex::GoldAddToBox);
    BaseAudioMgr::ins->Play(99);  // logged, nothing played
    BaseAudioMgr::ins->PlayStoneBtn();
    BaseAudioMgr::ins->PlayBgMusic(BgMusisType::Game);
    EXPECT_EQ(audio->played, (std::deque<std::string>{"GoldAddToBox", "StoneBtn", "music:GameBg"}));
}

TEST_F(AudioGame, StoredSwitchesSetTheVolumesAtStartAndTheEventsAfter) {
    Start();
    LocalDataMgr::Ins->SetMusic(false);
    LocalDataMgr::Ins->SetAudio(false);
    game.reset();
    // The same store on a new game: the switches are read back.
    auto store = std::make_unique<ember::MemoryStore>();
    store->SetInt("P1_MusicOn", 0);
    store->SetInt("P1_AudioOn", 1);
    engine.reset();
    Start("English", "", std::move(store));
    EXPECT_EQ(audio->musicVolume, 0);
    EXPECT_EQ(audio->effectVolume, 1);
    EventClass::OnBgMusicVolumeChanged.Invoke(1);
    EventClass::OnAudioVolumeChanged.Invoke(0);
    EXPECT_EQ(audio->musicVolume, 1);
    EXPECT_EQ(audio->effectVolume, 0);
}

}  // namespace
}  // namespace emberdeck::test
