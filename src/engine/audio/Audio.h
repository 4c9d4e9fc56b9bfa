// One looping music source and one effects source. Clips are PCM buffers made by
// the game's synthesiser and registered by name. The null device plays nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ember {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<int16_t> samples;  // mono
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void Register(const AudioClip& clip) = 0;
    virtual void PlayEffect(const std::string& name) = 0;
    virtual void PlayMusic(const std::string& name, bool loop = true) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float v) = 0;   // 0..1
    virtual void SetEffectVolume(float v) = 0;  // 0..1
    // What was asked of the device (tests read it).
    std::vector<std::string> played;
};

class NullAudio : public AudioDevice {
public:
    void Register(const AudioClip&) override {}
    void PlayEffect(const std::string& name) override { played.push_back(name); }
    void PlayMusic(const std::string& name, bool) override { played.push_back("music:" + name); }
    void StopMusic() override {}
    void SetMusicVolume(float) override {}
    void SetEffectVolume(float) override {}
};

}  // namespace ember
