// The game's synthesiser (see SoundSynth.h).
#include "game/kit/SoundSynth.h"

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
        for (int i = 0; i <= kTable; ++i)
            t[i] = std::sin(kTwoPi * float(i) / kTable);
        return t;
    }();
    return table;
}

// Phase as a 32-bit fraction of a cycle: it wraps by itself, and a harmonic's
// phase is the product, wrapped the same way.
inline float Sine(uint32_t phase) {
    const auto& t = SineTable();
    const uint32_t i = phase >> 20;  // 4096 entries: the top 12 bits
    const float f = float(phase & 0xFFFFFu) * (1.0f / 1048576.0f);
    return t[i] + (t[i + 1] - t[i]) * f;
}

inline uint32_t PhaseStep(float freq) {
    return static_cast<uint32_t>(static_cast<double>(freq) / SoundSynth::kSampleRate *
                                 4294967296.0);
}

constexpr float kSilent = 1e-4f;  // a decayed voice below this is over
// The level of odd harmonic h: 1/h^2, a soft, rounded voice.
constexpr float kPartialLevel[] = {0, 1, 0, 1 / 9.0f, 0, 1 / 25.0f, 0, 1 / 49.0f, 0, 1 / 81.0f};

// Level of a voice at time t: linear attack, exponential decay, a short fade at its end.
inline float Envelope(float t, float attack, float decay, float length) {
    float level = t < attack ? t / attack : std::exp(-(t - attack) / decay);
    const float left = length - t;
    if (left < kEndFade)
        level *= std::max(0.0f, left / kEndFade);
    return level;
}

}  // namespace

SoundSynth::SoundSynth(float seconds, bool loop)
    : buf_(static_cast<size_t>(std::max(1.0f, seconds * kSampleRate)), 0.0f), loop_(loop) {}

SoundSynth::Cursor SoundSynth::At(float start) const {
    const int64_t n = static_cast<int64_t>(buf_.size());
    int64_t i = static_cast<int64_t>(start * kSampleRate);
    if (loop_)
        i = ((i % n) + n) % n;
    return Cursor{i};
}

void SoundSynth::Put(Cursor& c, float v) {
    const int64_t n = static_cast<int64_t>(buf_.size());
    if (c.i >= 0 && c.i < n)
        buf_[static_cast<size_t>(c.i)] += v;
    if (++c.i == n && loop_)
        c.i = 0;
}

void SoundSynth::AddTone(float start, const Tone& t) {
    Cursor at = At(start);
    const int count = static_cast<int>(t.length * kSampleRate);
    const float dt = 1.0f / kSampleRate;
    // Glide and decay step by a constant factor per sample: no exp in the loop.
    const int glideSamples = std::max(1, static_cast<int>(t.glideTime * kSampleRate));
    const float glideMul = t.glideTo > 0 ? std::pow(t.glideTo / t.freq, 1.0f / glideSamples) : 1.0f;
    const float decayMul = std::exp(-dt / std::max(t.decay, dt));
    const int attackSamples = static_cast<int>(t.attack * kSampleRate);
    const int fadeSamples = std::max(1, static_cast<int>(kEndFade * kSampleRate));
    float freq = t.freq, level = 1;
    uint32_t phase = 0, bellPhase = 0;
    uint32_t step = PhaseStep(freq),
             bellStep = PhaseStep(freq * 2.76f);  // an inharmonic bell partial
    for (int k = 0; k < count; ++k) {
        if (k < glideSamples && t.glideTo > 0) {
            freq *= glideMul;
            step = PhaseStep(freq);
            bellStep = PhaseStep(freq * 2.76f);
        }
        phase += step;
        bellPhase += bellStep;
        float v = Sine(phase);
        for (uint32_t h = 3; h <= uint32_t(2 * t.partials - 1); h += 2)
            v += Sine(phase * h) * kPartialLevel[h];
        if (t.bright > 0)
            v += t.bright * Sine(bellPhase);
        float env;
        if (k < attackSamples) {
            env = float(k) / attackSamples;
        } else {
            env = level;
            level *= decayMul;
        }
        if (count - k < fadeSamples)
            env *= float(count - k) / fadeSamples;
        Put(at, v * t.amp * env);
        if (k >= attackSamples && level < kSilent)
            break;
    }
}

void SoundSynth::AddNoise(float start, const Noise& n) {
    Cursor at = At(start);
    const int count = static_cast<int>(n.length * kSampleRate);
    const float dt = 1.0f / kSampleRate;
    // A state-variable filter: its band-pass output gives the colour of air or paper.
    float low = 0, band = 0;
    uint32_t s = seed_;
    float f = 0;
    for (int k = 0; k < count; ++k) {
        const float time = k * dt;
        const float along = count > 1 ? float(k) / float(count - 1) : 0;
        // The sweep moves slowly against the sample rate: a new filter step every 16 samples.
        if ((k & 15) == 0) {
            const float cutoff = n.cutoffFrom * std::pow(n.cutoffTo / n.cutoffFrom, along);
            f = 2 * std::sin(3.14159265f * std::min(cutoff, kSampleRate * 0.2f) / kSampleRate);
        }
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
            if (left < 0.04f)
                level *= std::max(0.0f, left / 0.04f);  // the whoosh lands softly
        }
        Put(at, band * n.amp * level);
    }
    seed_ = s;
}

ember::AudioClip SoundSynth::Finish(const std::string& name, float peak) const {
    float top = 0;
    for (float v : buf_)
        top = std::max(top, std::fabs(v));
    const float gain = top > 0 ? peak / top : 0;
    ember::AudioClip clip;
    clip.name = name;
    clip.sampleRate = kSampleRate;
    clip.samples.resize(buf_.size());
    // A clip cut shorter than its voices still ends on silence; a loop has no end.
    const size_t fade =
        loop_ ? 0 : std::min(buf_.size(), static_cast<size_t>(kEndFade * kSampleRate));
    for (size_t i = 0; i < buf_.size(); ++i) {
        const size_t left = buf_.size() - i;
        const float tail = left <= fade ? float(left - 1) / float(fade) : 1.0f;
        const float x = std::clamp(buf_[i] * gain * tail, -1.0f, 1.0f) * 32767;
        clip.samples[i] = static_cast<int16_t>(x + (x >= 0 ? 0.5f : -0.5f));
    }
    return clip;
}

}  // namespace emberdeck
