// The mixer and the loudness meter: the meter reads known signals as a broadcast meter
// does, the mixer's limiter holds however many sounds land at once while quiet play
// passes untouched, volumes and fades move by ramps (no clicks), and one piece of
// music gives way to the next by a crossfade.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/audio/Loudness.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/OfflineAudio.h"
#include "engine/store/TempFolder.h"

namespace ember::test {
namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

std::vector<float> StereoSine(double freq, double amp, double seconds, double phase = 0) {
    std::vector<float> s(size_t(seconds * kRate) * 2);
    for (size_t i = 0; i < s.size() / 2; ++i)
        s[2 * i] = s[2 * i + 1] = float(amp * std::sin(2 * kPi * freq * double(i) / kRate + phase));
    return s;
}

TEST(Loudness, ReadsKnownSignalsAsAMeterDoes) {
    // A 997 Hz tone at 0.1 of full scale in both ears reads -20 LUFS (the meter's own
    // calibration: K-weighting is neutral there).
    auto tone = StereoSine(997, 0.1, 5);
    Loudness l = MeasureLoudness(tone.data(), tone.size() / 2, kRate);
    EXPECT_NEAR(l.integrated, -20.0, 0.3);
    EXPECT_NEAR(l.samplePeak, -20.0, 0.1);
    // Low rumble counts for little, a high tone for a little more.
    auto rumble = StereoSine(30, 0.1, 5), high = StereoSine(4000, 0.1, 5);
    EXPECT_LT(MeasureLoudness(rumble.data(), rumble.size() / 2, kRate).integrated, -21);
    EXPECT_GT(MeasureLoudness(high.data(), high.size() / 2, kRate).integrated, -19);
    // Silence is -70 and below; gating keeps a long silence from dragging a tone down.
    std::vector<float> quiet(size_t(kRate) * 4, 0.0f);
    EXPECT_LE(MeasureLoudness(quiet.data(), quiet.size() / 2, kRate).integrated, -70);
    auto withGap = tone;
    withGap.insert(withGap.end(), size_t(kRate) * 20, 0.0f);
    EXPECT_NEAR(MeasureLoudness(withGap.data(), withGap.size() / 2, kRate).integrated, -20.0, 0.5);
    // A tone at a quarter of the rate, sampled 45 degrees off its crests: every sample
    // reads 0.707 of its height, the true peak between them reads it whole.
    auto offCrest = StereoSine(kRate / 4.0, 0.5, 1, kPi / 4);
    l = MeasureLoudness(offCrest.data(), offCrest.size() / 2, kRate);
    EXPECT_NEAR(l.samplePeak, 20 * std::log10(0.5 * 0.7071), 0.1);
    EXPECT_NEAR(l.truePeak, 20 * std::log10(0.5), 0.3);
}

AudioClip Clip(const std::string& name, float peak, float seconds) {
    AudioClip c;
    c.name = name;
    c.sampleRate = 22050;  // the synthesiser's rate: the mixer resamples it
    for (int i = 0; i < int(seconds * 22050); ++i)
        c.samples.push_back(
            int16_t(peak * 32767 * std::sin(i * 0.12) * std::exp(-i / (0.3 * 22050))));
    return c;
}

float Peak(const std::vector<float>& v) {
    float p = 0;
    for (float x : v)
        p = std::max(p, std::fabs(x));
    return p;
}

TEST(Mixer, TheLimiterHoldsManySoundsAndLeavesOneAlone) {
    Mixer mixer(kRate);
    mixer.AddClip(Clip("thud", 0.7f, 0.25f));
    // One sound alone comes out as it went in: the limiter does nothing to quiet play.
    std::vector<float> one(size_t(kRate / 2) * 2);
    ASSERT_TRUE(mixer.PlayEffect("thud"));
    mixer.Render(one.data(), kRate / 2);
    EXPECT_NEAR(Peak(one), 0.7f, 0.02f);
    // Thirty in one second, and then ten in the same instant: never past the ceiling.
    std::vector<float> many(size_t(kRate) * 2 * 2);
    size_t at = 0;
    for (int k = 0; k < 30; ++k) {
        mixer.PlayEffect("thud");
        const int frames = kRate / 30;
        mixer.Render(many.data() + at, frames);
        at += size_t(frames) * 2;
    }
    for (int k = 0; k < 10; ++k)
        mixer.PlayEffect("thud");
    mixer.Render(many.data() + at, int((many.size() - at) / 2));
    EXPECT_LE(Peak(many), Mixer::kCeiling + 1e-6f);
    EXPECT_GT(Peak(many), 0.8f) << "the sum was limited, not silenced";
    EXPECT_FALSE(mixer.PlayEffect("never added"));
}

// A source that plays one steady tone, to follow a crossfade.
class ToneSource : public MusicSource {
public:
    explicit ToneSource(float freq) : freq_(freq) {}
    int SampleRate() const override { return 22050; }
    void Render(float* out, int frames) override {
        for (int i = 0; i < frames; ++i, ++n_)
            out[i] = 0.3f * float(std::sin(2 * kPi * freq_ * double(n_) / 22050));
    }

private:
    float freq_;
    long n_ = 0;
};

TEST(Mixer, VolumesFadesAndCrossfadesMoveByRamps) {
    Mixer mixer(kRate);
    mixer.SetMusic(std::make_shared<ToneSource>(220));
    std::vector<float> out(size_t(kRate) * 6 * 2);
    // The music comes in over the crossfade, then plays at its level.
    mixer.Render(out.data(), kRate * 3);
    auto peakOf = [&](double from, double to) {
        float p = 0;
        for (size_t i = size_t(from * kRate); i < size_t(to * kRate); ++i)
            p = std::max(p, std::fabs(out[2 * i]));
        return p;
    };
    EXPECT_LT(peakOf(0, 0.1), 0.05f);
    EXPECT_NEAR(peakOf(2.5, 3), 0.3f, 0.01f);
    // A pause fades it to a third over most of a second, with no step on the way.
    mixer.SetMusicFade(0.33f);
    mixer.Render(out.data(), kRate * 2);
    EXPECT_NEAR(peakOf(1.5, 2), 0.1f, 0.01f);
    float step = 0;
    for (size_t i = 1; i < size_t(kRate) * 2; ++i)
        step = std::max(step, std::fabs(out[2 * i] - out[2 * i - 2]));
    EXPECT_LT(step, 0.02f) << "a 220 Hz tone at 0.3 moves at most 0.0094 a sample";
    // The volume switched off: silent within a tenth of a second.
    mixer.SetMusicFade(1);
    mixer.SetMusicVolume(0);
    mixer.Render(out.data(), kRate);
    EXPECT_LT(peakOf(0.1, 1), 1e-6f);
    // A second piece takes over: both sound mid-crossfade, only the new one after it.
    mixer.SetMusicVolume(1);
    mixer.SetMusic(std::make_shared<ToneSource>(880));
    mixer.Render(out.data(), kRate * 3);
    EXPECT_GT(peakOf(0.9, 1.1), 0.2f);
    int crossings = 0;
    for (size_t i = size_t(2.5 * kRate); i < size_t(3 * kRate); ++i)
        crossings += (out[2 * i] < 0) != (out[2 * i - 2] < 0);
    EXPECT_NEAR(crossings / 0.5, 2 * 880, 20) << "the new piece alone after the crossfade";
}

TEST(OfflineAudio, RecordsInStepWithTheGamesTimeAndWritesAWholeFile) {
    OfflineAudio rec;
    rec.Register(Clip("thud", 0.5f, 0.2f));
    rec.PlayEffect("thud");
    for (int i = 0; i < 120; ++i)
        rec.Advance(1.0f / 60);  // two seconds of frames: two seconds of sound, exactly
    EXPECT_EQ(rec.Sound().size(), size_t(kRate) * 2 * 2);
    EXPECT_NEAR(rec.Measure().samplePeak, 20 * std::log10(0.5), 0.3);
    std::string error;
    TempFolder dir("mixer");
    const std::string wav = (dir.Path() / "two-seconds.wav").string();
    ASSERT_TRUE(rec.WriteWav(wav, error)) << error;
    std::ifstream in(wav, std::ios::binary);
    std::string head(12, '\0');
    in.read(head.data(), 12);
    EXPECT_EQ(head.substr(0, 4) + head.substr(8, 4), "RIFFWAVE");
    EXPECT_EQ(std::filesystem::file_size(wav), 44 + rec.Sound().size() * 2);
    EXPECT_FALSE(std::filesystem::exists(wav + ".part"));
    EXPECT_FALSE(rec.WriteWav("/nonexistent-folder/x.wav", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace ember::test
