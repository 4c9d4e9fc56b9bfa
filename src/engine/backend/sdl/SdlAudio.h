// Sound on the sound card: SDL opens the device (44.1 kHz, 16-bit stereo) and its
// thread asks the mixer for every block.
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/audio/MixerAudio.h"

namespace ember {

class SdlAudio : public MixerAudio {
public:
    // Opens the audio device; null (logged once) when there is none, so the caller
    // falls back to NullAudio and the game goes on silent.
    static std::unique_ptr<AudioDevice> Open();
    ~SdlAudio() override;

private:
    explicit SdlAudio(int rate);
    static void Fill(void* self, Uint8* stream, int bytes);
    SDL_AudioDeviceID device_ = 0;
};

}  // namespace ember
