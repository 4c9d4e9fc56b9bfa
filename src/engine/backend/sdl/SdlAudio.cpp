// The sound card's device (see SdlAudio.h).
#include "engine/backend/sdl/SdlAudio.h"

#include <string>

#include "engine/log/Log.h"

namespace ember {

// Opens the default sound card and lets it pull sound from the mixer. Open gives SDL the object's
// address, SDL calls Fill with it for each block, and Fill passes the buffer to the locked Render.
// The object must therefore outlive the open device, which its destructor closes.
std::unique_ptr<AudioDevice> SdlAudio::Open() {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::ErrorOnce(std::string("no sound: the audio system did not start (") + SDL_GetError() +
                       ")");
        return nullptr;
    }
    constexpr int kRate = 44100;
    std::unique_ptr<SdlAudio> audio(new SdlAudio(kRate));
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudio::Fill;
    want.userdata = audio.get();
    // SDL converts to whatever the card takes; the mixer always makes 44.1 kHz stereo.
    audio->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (audio->device_ == 0) {
        Log::ErrorOnce(std::string("no sound: no audio device opened (") + SDL_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens a device paused, so the callback starts only here, once the object is fully set
    // up.
    SDL_PauseAudioDevice(audio->device_, 0);
    return audio;
}

SdlAudio::SdlAudio(int rate) : MixerAudio(rate) {}

SdlAudio::~SdlAudio() {
    if (device_ != 0)
        SDL_CloseAudioDevice(device_);  // waits for the callback to end
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Fill(void* self, Uint8* stream, int bytes) {
    // A stereo frame takes 4 bytes: a 4096-byte buffer asks for 1024 frames.
    static_cast<SdlAudio*>(self)->Render(reinterpret_cast<int16_t*>(stream),
                                         bytes / int(2 * sizeof(int16_t)));
}

}  // namespace ember
