// The game's own sounds: every clip is made, each sounds like what it marks (a
// low thud, a high coin, a rising whoosh, a long chime), all at one loudness; the
// music never repeats itself, sits at one loudness and follows the game. The
// switches set the two volumes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <vector>

#include "UiFixture.h"
#include "engine/audio/Loudness.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/OfflineAudio.h"
#include "game/core/EventClass.h"
#include "game/kit/BaseAudioMgr.h"
#include "game/kit/MusicComposer.h"
#include "game/kit/SoundBank.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/save/LocalDataMgr.h"
#include "game/view/start/GameMgr.h"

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

TEST(SoundBankTest, EveryIndexTheButtonsAndTheCuesHaveAClipAtOneLoudness) {
    ASSERT_EQ(Clips().size(), 24u + 2 + 2);
    for (const auto& c : Clips()) {
        EXPECT_GT(Seconds(c), 0.05f) << c.name;
        EXPECT_LT(Seconds(c), 3.5f) << c.name << ": effects and cues are short";
        const int peak = std::abs(
            *std::max_element(c.samples.begin(), c.samples.end(),
                              [](int16_t x, int16_t y) { return std::abs(x) < std::abs(y); }));
        // Every clip peaks at or under -3 dBFS, and none is left far below the others.
        EXPECT_LE(peak, int(0.708 * 32767)) << c.name;
        EXPECT_GT(peak, 6000) << c.name;
        // Every effect ends in silence, never on a step.
        EXPECT_LT(std::abs(c.samples.back()), 200) << c.name;
        EXPECT_LT(std::abs(c.samples.front()), 2000) << c.name;
    }
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(Clips()[size_t(i)].name, AudioClipName(static_cast<AudioIndex>(i)));
    for (const char* name : {"NormalBtn", "StoneBtn", "NewYearCue", "GameOverCue"})
        ClipNamed(name);
}

TEST(SoundBankTest, ThirtyCardSoundsInOneSecondStayUnderFullScale) {
    ember::OfflineAudio mix;
    for (const auto& c : Clips())
        mix.Register(c);
    const char* landing[] = {"StackInGroup", "OtherCardDown", "PersonCardDown", "CreateCard",
                             "GoldAddToBox"};
    for (int k = 0; k < 30; ++k) {
        mix.PlayEffect(landing[k % 5]);
        mix.Advance(1.0f / 30);
    }
    mix.Advance(1);
    EXPECT_LT(mix.Measure().truePeak, 0.0);
    EXPECT_LE(mix.Measure().samplePeak, -1.0 + 0.05);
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

// The music of a piece for `seconds`, as the mixer plays it (stereo, 44.1 kHz).
std::vector<float> Listen(MusicComposer::Piece piece, uint64_t seed, float seconds,
                          float tension = 0) {
    auto music = std::make_shared<MusicComposer>(piece, seed);
    music->SetTension(tension);
    ember::Mixer mixer(44100);
    mixer.SetMusic(music);
    std::vector<float> out(size_t(seconds * 44100) * 2);
    mixer.Render(out.data(), int(out.size() / 2));
    return out;
}

// The highest correlation between two 10 s windows of the sound, a second apart or
// more (hops of one second, read at 2.2 kHz: the melody and the harmony, not the air).
double HighestRepeat(const std::vector<float>& stereo) {
    std::vector<float> low;
    for (size_t i = 0; i + 40 <= stereo.size(); i += 40)
        low.push_back(stereo[i]);
    const size_t window = 22050, hop = 2205;
    std::vector<std::vector<float>> w;
    for (size_t at = 0; at + window <= low.size(); at += hop) {
        std::vector<float> v(low.begin() + long(at), low.begin() + long(at + window));
        double mean = 0, energy = 0;
        for (float x : v)
            mean += x;
        mean /= double(v.size());
        for (float& x : v) {
            x -= float(mean);
            energy += double(x) * x;
        }
        const float norm = float(1 / std::sqrt(std::max(energy, 1e-12)));
        for (float& x : v)
            x *= norm;
        w.push_back(std::move(v));
    }
    double best = 0;
    for (size_t a = 0; a < w.size(); ++a)
        for (size_t b = a + 10; b < w.size(); ++b) {  // windows that do not overlap
            double dot = 0;
            for (size_t i = 0; i < window; ++i)
                dot += double(w[a][i]) * w[b][i];
            best = std::max(best, dot);
        }
    return best;
}

TEST(Music, NeverRepeatsItselfAndSitsAtOneLoudness) {
    for (auto piece : {MusicComposer::Piece::StartScreen, MusicComposer::Piece::Table}) {
        const auto sound = Listen(piece, 7, 240);
        EXPECT_LT(HighestRepeat(sound), 0.95) << "the same ten seconds came back";
        const ember::Loudness l = ember::MeasureLoudness(sound.data(), sound.size() / 2, 44100);
        EXPECT_NEAR(l.integrated, -20, 1.5) << int(piece);
        std::printf("music %d: %.1f LUFS, true peak %.1f dBFS\n", int(piece), l.integrated,
                    l.truePeak);
        EXPECT_LT(l.truePeak, -1.0) << int(piece);
    }
    // Another launch, another arrangement.
    EXPECT_NE(Listen(MusicComposer::Piece::Table, 1, 20),
              Listen(MusicComposer::Piece::Table, 2, 20));
}

TEST(Music, ATenseMomentIsQuickerAndBeatsLow) {
    auto bars = [](float tension) {
        MusicComposer m(MusicComposer::Piece::Table, 3);
        m.SetTension(tension);
        std::vector<float> out(22050);
        for (int s = 0; s < 120; ++s)
            m.Render(out.data(), 22050);
        return m.BarsWritten();
    };
    EXPECT_GT(bars(1), bars(0) * 1.08);
    // The heartbeat: far more of the sound lies under the bass, below 65 Hz.
    auto lowShare = [](const std::vector<float>& s) {
        double low = 0, all = 0, y[4] = {0, 0, 0, 0};
        const double a = 1 - std::exp(-2 * 3.14159 * 65 / 44100);
        for (size_t i = 0; i < s.size(); i += 2) {
            double x = s[i];
            for (double& p : y)
                x = p += a * (x - p);
            low += x * x;
            all += double(s[i]) * s[i];
        }
        return low / all;
    };
    EXPECT_GT(lowShare(Listen(MusicComposer::Piece::Table, 3, 60, 1)),
              2 * lowShare(Listen(MusicComposer::Piece::Table, 3, 60, 0)));
}

class AudioGame : public UiGame {};

TEST_F(AudioGame, TheManagerRegistersEveryClipAndPlaysByIndex) {
    Start();
    EXPECT_EQ(audio->clips.size(), 28u);
    EXPECT_EQ(audio->music.size(), 2u);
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

TEST_F(AudioGame, TheMusicFollowsTheYearThePauseAndTheWindow) {
    Start();
    GameMgr::Ins->StartNewGame();
    Frames(5);
    ASSERT_NE(GameTimerMgr::Ins, nullptr);
    EXPECT_EQ(audio->played.back(), "music:GameBg");
    EXPECT_LT(BaseAudioMgr::ins->Tension(), 0.05f) << "calm as the year begins";
    EXPECT_EQ(audio->musicFade, 1);
    // Late in the year, then in its last minute: tenser and tenser.
    GameTimerMgr::Ins->countCurYearTime = GameTimerMgr::Ins->OneYearSeconds - 90;
    Frames(2);
    const float late = BaseAudioMgr::ins->Tension();
    EXPECT_GT(late, 0.1f);
    GameTimerMgr::Ins->countCurYearTime = GameTimerMgr::Ins->OneYearSeconds - 10;
    Frames(2);
    EXPECT_GT(BaseAudioMgr::ins->Tension(), 0.9f);
    // A panel that holds the game fades the music under it; the game's return brings
    // it back; a window in the background fades it away.
    GameTimerMgr::Ins->PauseGame();
    Frames(1);
    EXPECT_LT(audio->musicFade, 0.5f);
    GameTimerMgr::Ins->RunGameWithOneSpeed();
    Frames(1);
    EXPECT_EQ(audio->musicFade, 1);
    game->SetFocused(false);
    Frames(1);
    EXPECT_EQ(audio->musicFade, 0);
    game->SetFocused(true);
    Frames(1);
    EXPECT_EQ(audio->musicFade, 1);
    // A new year on the same table opens with its cue.
    audio->played.clear();
    GameTimerMgr::Ins->spendDays += 1;
    Frames(1);
    EXPECT_EQ(std::count(audio->played.begin(), audio->played.end(), "NewYearCue"), 1);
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
