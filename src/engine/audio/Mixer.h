// The game's sound mixed in one place, in floating point: effect voices over each
// other, one music source (crossfaded into the next), the player's volumes and the
// music's fade reached by ramps, never by steps, and a limiter on the sum, so that
// however many cards land at once the output never passes its ceiling (-1 dBFS).
// Plain code with no device: the sound card's thread, the offline renderer and the
// tests all call Render. Not thread-safe by itself (MixerAudio guards it).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace ember {

class Mixer {
public:
    explicit Mixer(int rate);
    int Rate() const { return rate_; }

    // Keeps the clip resampled to the mixer's rate; a clip of the same name is replaced.
    void AddClip(const AudioClip& clip);
    bool HasClip(const std::string& name) const { return clips_.count(name) != 0; }
    // Starts the clip over whatever plays; false for a clip never added.
    bool PlayEffect(const std::string& name);
    // Crossfades to the source (none: fades the music out).
    void SetMusic(std::shared_ptr<MusicSource> source);
    void SetMusicVolume(float v);
    void SetEffectVolume(float v);
    void SetMusicFade(float level);

    // Mixes the next `frames` stereo frames (left, right, left...) into out.
    void Render(float* out, int frames);
    void Render(int16_t* out, int frames);

    static constexpr float kCeiling = 0.891f;  // -1 dBFS: the limiter's ceiling
    static constexpr int kMaxVoices = 32;      // more effects at once: the oldest stops

private:
    struct Voice {
        std::shared_ptr<const std::vector<float>> clip;
        size_t at = 0;
    };
    // A music source read at the mixer's rate, and its share of a crossfade.
    struct Music {
        std::shared_ptr<MusicSource> source;
        std::vector<float> block;  // the source's samples not yet read
        double at = 0;             // position in block, in the source's samples
        float level = 0, target = 1;
    };
    float NextMusicSample(Music& m);
    void RenderMusic(float* mono, int frames);

    int rate_;
    std::map<std::string, std::shared_ptr<const std::vector<float>>> clips_;
    std::vector<Voice> voices_;
    std::vector<Music> music_;  // the last is the one coming in; the others fade out
    // Gains: where each is going, where it is, and how far it moves a sample.
    float musicVolume_ = 1, musicVolumeNow_ = 1;
    float effectVolume_ = 1, effectVolumeNow_ = 1;
    float fade_ = 1, fadeNow_ = 1;
    float limiterGain_ = 1;
    std::vector<float> mono_, stereo_;  // scratch for one block
};

}  // namespace ember
