// The sound device the game plays on when sound is heard or recorded: a Mixer behind
// a lock, so the game's thread can start sounds while the sound card's thread (or the
// offline renderer) asks for the next block. The window's device feeds a sound card
// from it (SdlAudio); headless, `--audio-out` renders it in step with the game's time.
#pragma once

#include <map>
#include <mutex>

#include "engine/audio/Mixer.h"

namespace ember {

class MixerAudio : public AudioDevice {
public:
    explicit MixerAudio(int rate);

    void Register(const AudioClip& clip) override;
    void RegisterMusic(const std::string& name, std::shared_ptr<MusicSource> source) override;
    void PlayEffect(const std::string& name) override;
    void PlayMusic(const std::string& name) override;
    void StopMusic() override;
    void SetMusicVolume(float v) override;
    void SetEffectVolume(float v) override;
    void SetMusicFade(float level) override;

    // The next `frames` stereo frames of 16-bit sound (any thread).
    void Render(int16_t* out, int frames);
    int Rate() const { return mixer_.Rate(); }

private:
    std::mutex lock_;
    Mixer mixer_;
    std::map<std::string, std::shared_ptr<MusicSource>> music_;
    std::string playing_;  // the music's name, empty when none plays
};

}  // namespace ember
