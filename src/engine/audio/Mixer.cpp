// The mixer (see Mixer.h).
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace ember {

namespace {

constexpr float kVolumeRamp = 0.05f;      // seconds: a volume change without a click
constexpr float kFadeRamp = 0.8f;         // seconds: the music settling under a pause
constexpr float kCrossfade = 2.0f;        // seconds: one piece giving way to the next
constexpr float kLimiterRelease = 0.08f;  // seconds for the limiter to let go

// One step of a ramp towards target, `step` a sample.
inline float Approach(float now, float target, float step) {
    if (now < target)
        return std::min(target, now + step);
    return std::max(target, now - step);
}

}  // namespace

Mixer::Mixer(int rate) : rate_(std::max(rate, 1)) {}

void Mixer::AddClip(const AudioClip& clip) {
    auto pcm = std::make_shared<std::vector<float>>();
    if (clip.sampleRate > 0 && !clip.samples.empty()) {
        // Linear interpolation is enough for the synthesiser's soft voices.
        const double step = double(clip.sampleRate) / rate_;
        const size_t n = size_t(double(clip.samples.size()) / step);
        pcm->resize(n);
        for (size_t i = 0; i < n; ++i) {
            const double x = double(i) * step;
            const size_t k = size_t(x);
            const float f = float(x - double(k));
            const float a = clip.samples[k] / 32768.0f;
            const float b = k + 1 < clip.samples.size() ? clip.samples[k + 1] / 32768.0f : 0.0f;
            (*pcm)[i] = a + (b - a) * f;
        }
    }
    // A replaced clip that is playing finishes on its old samples.
    clips_[clip.name] = std::move(pcm);
}

bool Mixer::PlayEffect(const std::string& name) {
    auto it = clips_.find(name);
    if (it == clips_.end())
        return false;
    if (voices_.size() >= size_t(kMaxVoices))
        voices_.erase(voices_.begin());
    voices_.push_back(Voice{it->second, 0});
    return true;
}

void Mixer::SetMusic(std::shared_ptr<MusicSource> source) {
    for (Music& m : music_)
        m.target = 0;
    if (source)
        music_.push_back(Music{std::move(source), {}, 0, 0, 1});
}

void Mixer::SetMusicVolume(float v) {
    musicVolume_ = std::clamp(v, 0.0f, 1.0f);
}

void Mixer::SetEffectVolume(float v) {
    effectVolume_ = std::clamp(v, 0.0f, 1.0f);
}

void Mixer::SetMusicFade(float level) {
    fade_ = std::clamp(level, 0.0f, 1.0f);
}

float Mixer::NextMusicSample(Music& m) {
    const double step = double(m.source->SampleRate()) / rate_;
    // Keep the two samples the position lies between; ask the source for a block more.
    while (m.at + 1 >= double(m.block.size())) {
        const size_t keep = m.block.empty() ? 0 : 1;
        const size_t drop = m.block.size() - keep;
        m.block.erase(m.block.begin(), m.block.begin() + long(drop));
        m.at -= double(drop);
        const size_t have = m.block.size();
        m.block.resize(have + 1024);
        m.source->Render(m.block.data() + have, 1024);
    }
    const size_t k = size_t(m.at);
    const float f = float(m.at - double(k));
    const float v = m.block[k] + (m.block[k + 1] - m.block[k]) * f;
    m.at += step;
    return v;
}

void Mixer::RenderMusic(float* mono, int frames) {
    std::fill(mono, mono + frames, 0.0f);
    const float step = 1.0f / (kCrossfade * rate_);
    for (Music& m : music_)
        for (int i = 0; i < frames; ++i) {
            m.level = Approach(m.level, m.target, step);
            // The two pieces of a crossfade keep their sum's loudness: equal power.
            mono[i] += NextMusicSample(m) * std::sin(m.level * 1.5707963f);
        }
    music_.erase(std::remove_if(music_.begin(), music_.end(),
                                [](const Music& m) { return m.target == 0 && m.level == 0; }),
                 music_.end());
}

void Mixer::Render(float* out, int frames) {
    if (frames <= 0)
        return;
    mono_.resize(size_t(frames));
    RenderMusic(mono_.data(), frames);
    const float volumeStep = 1.0f / (kVolumeRamp * rate_);
    const float fadeStep = 1.0f / (kFadeRamp * rate_);
    const float release = 1.0f - std::exp(-1.0f / (kLimiterRelease * rate_));
    for (int i = 0; i < frames; ++i) {
        musicVolumeNow_ = Approach(musicVolumeNow_, musicVolume_, volumeStep);
        effectVolumeNow_ = Approach(effectVolumeNow_, effectVolume_, volumeStep);
        fadeNow_ = Approach(fadeNow_, fade_, fadeStep);
        float effects = 0;
        for (Voice& v : voices_)
            if (v.at < v.clip->size())
                effects += (*v.clip)[v.at++];
        float x = mono_[size_t(i)] * musicVolumeNow_ * fadeNow_ + effects * effectVolumeNow_;
        // The limiter takes a peak at once and lets go slowly, so the sum never passes
        // the ceiling and quiet play is left untouched.
        const float need = std::fabs(x) > kCeiling ? kCeiling / std::fabs(x) : 1.0f;
        limiterGain_ = need < limiterGain_ ? need : limiterGain_ + (1 - limiterGain_) * release;
        x *= std::min(limiterGain_, need);
        out[2 * i] = x;
        out[2 * i + 1] = x;
    }
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [](const Voice& v) { return v.at >= v.clip->size(); }),
                  voices_.end());
}

void Mixer::Render(int16_t* out, int frames) {
    stereo_.resize(size_t(std::max(frames, 0)) * 2);
    Render(stereo_.data(), frames);
    for (size_t i = 0; i < stereo_.size(); ++i)
        out[i] = int16_t(std::lround(std::clamp(stereo_[i], -1.0f, 1.0f) * 32767.0f));
}

}  // namespace ember
