// Sound through SDL_mixer: the synthesised clips are converted once to the
// device's format; music loops on a channel of its own, effects share the rest.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace ember {

class SdlAudio : public AudioDevice {
public:
    // Opens the audio device; null (logged once) when there is none, so the caller
    // falls back to NullAudio and the game goes on silent.
    static std::unique_ptr<AudioDevice> Open();
    ~SdlAudio() override;

    void Register(const AudioClip& clip) override;
    void PlayEffect(const std::string& name) override;
    void PlayMusic(const std::string& name, bool loop = true) override;
    void StopMusic() override;
    void SetMusicVolume(float v) override;
    void SetEffectVolume(float v) override;

private:
    SdlAudio(int freq, Uint16 format, int channels);
    struct Clip {
        std::vector<Uint8> pcm;  // in the device's format; the chunk points into it
        Mix_Chunk* chunk = nullptr;
    };
    int freq_;
    Uint16 format_;
    int channels_;
    float effectVolume_ = 1;
    std::map<std::string, std::unique_ptr<Clip>> clips_;
};

}  // namespace ember
