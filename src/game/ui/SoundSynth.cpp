// The game's synthesiser (see SoundSynth.h).
#include "game/ui/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace emberdeck {

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kEndFade = 0.005f;  // seconds: every voice ends on silence, never on a step

// A sine table read with linear interpolation: fast enough to make every clip
// at start-up in a few milliseconds.
constexpr int kTable = 4096;
const std::array<float, kTable + 1>& SineTable() {
    static const auto table = [] {
        std::array<float, kTable + 1> t{};
        for (int i = 0; i <= kTable; ++i) t[i] = std::sin(kTwoPi * float(i) / kTable);
        return t;
    }();
    return table;
}

inline float Sine(float phase) {  // phase in cycles, [0, 1)
    const auto& t = SineTable();
    const float x = phase * kTable;
    const int i = static_cast<int>(x);
    const float f = x - float(i);
    return t[i] + (t[i + 1] - t[i]) * f;
}

inline float Wrap01(float p) { return p - std::floor(p); }

// Level of a voice at time t: linear attack, exponential decay, a short fade at its end.
inline float Envelope(float t, float attack, float decay, float length) {
    float level = t < attack ? t / attack : std::exp(-(t - attack) / decay);
    const float left = length - t;
    if (left < kEndFade) level *= std::max(0.0f, left / kEndFade);
    return level;
}

}  // namespace

SoundSynth::SoundSynth(float seconds, bool loop)
    : buf_(static_cast<size_t>(std::max(1.0f, seconds * kSampleRate)), 0.0f), loop_(loop) {}

void SoundSynth::Put(int64_t i, float v) {
    const int64_t n = static_cast<int64_t>(buf_.size());
    if (loop_) i = ((i % n) + n) % n;
    if (i >= 0 && i < n) buf_[static_cast<size_t>(i)] += v;
}

void SoundSynth::AddTone(float start, const Tone& t) {
    const int64_t first = static_cast<int64_t>(start * kSampleRate);
    const int count = static_cast<int>(t.length * kSampleRate);
    const float dt = 1.0f / kSampleRate;
    // Glide and decay step by a constant factor per sample: no exp in the loop.
    const int glideSamples = std::max(1, static_cast<int>(t.glideTime * kSampleRate));
    const float glideMul = t.glideTo > 0 ? std::pow(t.glideTo / t.freq, 1.0f / glideSamples) : 1.0f;
    const float decayMul = std::exp(-dt / std::max(t.decay, dt));
    const int attackSamples = static_cast<int>(t.attack * kSampleRate);
    const int fadeSamples = std::max(1, static_cast<int>(kEndFade * kSampleRate));
    float freq = t.freq, phase = 0, level = 1;
    for (int k = 0; k < count; ++k) {
        if (k < glideSamples) freq *= glideMul;
        phase = Wrap01(phase + freq * dt);
        float v = Sine(phase);
        for (int h = 3; h <= 2 * t.partials - 1; h += 2) v += Sine(Wrap01(phase * h)) / float(h * h);
        if (t.bright > 0) v += t.bright * Sine(Wrap01(phase * 2.76f));  // an inharmonic bell partial
        float env;
        if (k < attackSamples) {
            env = float(k) / attackSamples;
        } else {
            env = level;
            level *= decayMul;
        }
        if (count - k < fadeSamples) env *= float(count - k) / fadeSamples;
        Put(first + k, v * t.amp * env);
    }
}

void SoundSynth::AddNoise(float start, const Noise& n) {
    const int64_t first = static_cast<int64_t>(start * kSampleRate);
    const int count = static_cast<int>(n.length * kSampleRate);
    const float dt = 1.0f / kSampleRate;
    // A state-variable filter: its band-pass output gives the colour of air or paper.
    float low = 0, band = 0;
    uint32_t s = seed_;
    for (int k = 0; k < count; ++k) {
        const float time = k * dt;
        const float along = count > 1 ? float(k) / float(count - 1) : 0;
        const float cutoff = n.cutoffFrom * std::pow(n.cutoffTo / n.cutoffFrom, along);
        const float f = 2 * std::sin(3.14159265f * std::min(cutoff, kSampleRate * 0.2f) / kSampleRate);
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        const float white = float(s) / 2147483648.0f - 1.0f;
        low += f * band;
        const float high = white - low - n.resonance * band;
        band += f * high;
        float level = n.swell ? along * along : Envelope(time, n.attack, n.decay, n.length);
        if (n.swell) {
            level *= std::min(1.0f, time / std::max(n.attack, dt));
            const float left = n.length - time;
            if (left < 0.04f) level *= std::max(0.0f, left / 0.04f);  // the whoosh lands softly
        }
        Put(first + k, band * n.amp * level);
    }
    seed_ = s;
}

ember::AudioClip SoundSynth::Finish(const std::string& name, float peak) const {
    float top = 0;
    for (float v : buf_) top = std::max(top, std::fabs(v));
    const float gain = top > 0 ? peak / top : 0;
    ember::AudioClip clip;
    clip.name = name;
    clip.sampleRate = kSampleRate;
    clip.samples.resize(buf_.size());
    // A clip cut shorter than its voices still ends on silence; a loop has no end.
    const size_t fade = loop_ ? 0 : std::min(buf_.size(), static_cast<size_t>(kEndFade * kSampleRate));
    for (size_t i = 0; i < buf_.size(); ++i) {
        const size_t left = buf_.size() - i;
        const float tail = left <= fade ? float(left - 1) / float(fade) : 1.0f;
        clip.samples[i] = static_cast<int16_t>(std::lround(std::clamp(buf_[i] * gain * tail, -1.0f, 1.0f) * 32767));
    }
    return clip;
}

}  // namespace emberdeck
