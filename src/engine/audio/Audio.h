// One looping music source and one effects source. Clips are PCM buffers made by
// the game's synthesiser and registered by name. The null device plays nothing.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <utility>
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
    // The last sounds asked of the device, the newest last (tests read it); a long
    // game keeps only the most recent ones.
    std::deque<std::string> played;
    static constexpr size_t kPlayedKept = 64;

protected:
    void Played(std::string name) {
        if (played.size() >= kPlayedKept)
            played.pop_front();
        played.push_back(std::move(name));
    }
};

class NullAudio : public AudioDevice {
public:
    void Register(const AudioClip&) override {}
    void PlayEffect(const std::string& name) override { Played(name); }
    void PlayMusic(const std::string& name, bool) override { Played("music:" + name); }
    void StopMusic() override {}
    void SetMusicVolume(float) override {}
    void SetEffectVolume(float) override {}
};

}  // namespace ember
