// What the game asks of sound: effect clips (PCM made by the game's synthesiser and
// registered by name) played over each other, and music sources (endless streams a
// composer writes as they play) of which one plays at a time, crossfaded when it
// changes. The null device plays nothing; the mixer's device (MixerAudio) mixes it all.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ember {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<int16_t> samples;  // mono
};

// An endless piece of music, written a block at a time as it plays. Render runs on
// the sound device's thread; whatever the game tells the source meanwhile (how tense
// the moment is) must be safe to read from there.
class MusicSource {
public:
    virtual ~MusicSource() = default;
    virtual int SampleRate() const = 0;
    // The next `frames` mono samples, at about -20 LUFS and never past full scale.
    virtual void Render(float* out, int frames) = 0;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void Register(const AudioClip& clip) = 0;
    virtual void RegisterMusic(const std::string& name, std::shared_ptr<MusicSource> source) = 0;
    virtual void PlayEffect(const std::string& name) = 0;
    // Starts the named music, crossfading from what played; the same name again goes on.
    virtual void PlayMusic(const std::string& name) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float v) = 0;   // 0..1, the player's setting
    virtual void SetEffectVolume(float v) = 0;  // 0..1
    // How far the music is faded on top of its volume (1: not at all), reached smoothly:
    // a pause or a window in the background lowers it, the game's return raises it.
    virtual void SetMusicFade(float level) = 0;
    // The game's time went on by `seconds` (once a frame). A sound card keeps its own
    // time; the offline renderer writes this much sound.
    virtual void Advance(float /*seconds*/) {}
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
    void RegisterMusic(const std::string&, std::shared_ptr<MusicSource>) override {}
    void PlayEffect(const std::string& name) override { Played(name); }
    void PlayMusic(const std::string& name) override { Played("music:" + name); }
    void StopMusic() override {}
    void SetMusicVolume(float) override {}
    void SetEffectVolume(float) override {}
    void SetMusicFade(float) override {}
};

}  // namespace ember
