// A small synthesiser for the game's own sounds: sine voices with pitch glides and
// exponential decays, filtered noise with a sweeping cutoff, written into a float
// buffer. A looping buffer wraps every voice's tail round to its start, so music
// made in one loops without a seam.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace emberdeck {

class SoundSynth {
public:
    static constexpr int kSampleRate = 22050;

    // seconds long; loop: voices that run past the end continue at the start.
    SoundSynth(float seconds, bool loop);

    struct Tone {
        float freq = 440;        // Hz at the start
        float glideTo = 0;       // Hz at the end of the glide (0: no glide)
        float glideTime = 0.1f;  // seconds to reach glideTo (exponential)
        float amp = 0.5f;
        float attack = 0.005f;  // seconds of linear rise
        float decay = 0.2f;     // seconds for the level to fall to 1/e
        float length = 0.5f;    // seconds until the voice ends (faded over 5 ms)
        int partials = 1;       // odd harmonics at 1/n^2 for a softer, rounder voice
        float bright = 0;       // 0..1: second harmonic's level (a bell's shimmer)
    };
    void AddTone(float start, const Tone& t);

    struct Noise {
        float amp = 0.5f;
        float attack = 0.005f;
        float decay = 0.1f;
        float length = 0.3f;
        float cutoffFrom = 800;  // band-pass centre in Hz at the start...
        float cutoffTo = 800;    // ...and at the end (a rising whoosh sweeps up)
        float resonance = 0.7f;  // 0.1 sharp .. 1.4 wide
        bool swell = false;      // the level rises towards the end instead of decaying
    };
    void AddNoise(float start, const Noise& n);

    // The finished clip: peak at `peak` of full scale, as 16-bit PCM.
    ember::AudioClip Finish(const std::string& name, float peak = 0.8f) const;

    int Length() const { return static_cast<int>(buf_.size()); }
    // The voices as written, at their own level (music adds bars of them together).
    const std::vector<float>& Samples() const { return buf_; }

private:
    // Where the next sample of a voice goes; a loop's cursor wraps to the start.
    struct Cursor {
        int64_t i;
    };
    Cursor At(float start) const;
    void Put(Cursor& c, float v);
    std::vector<float> buf_;
    bool loop_;
    uint32_t seed_ = 0x2545F491u;
};

}  // namespace emberdeck
