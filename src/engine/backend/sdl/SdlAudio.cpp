// SDL_mixer sound device (see SdlAudio.h).
#include "engine/backend/sdl/SdlAudio.h"

#include <algorithm>
#include <cstring>

#include "engine/log/Log.h"

namespace ember {

namespace {
constexpr int kMusicChannel = 0;  // reserved: effects never take it
constexpr int kChannels = 16;
int Volume(float v) {
    return int(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

std::unique_ptr<AudioDevice> SdlAudio::Open() {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::ErrorOnce(std::string("no sound: the audio system did not start (") + SDL_GetError() +
                       ")");
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::ErrorOnce(std::string("no sound: no audio device opened (") + Mix_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(1);
    return std::unique_ptr<AudioDevice>(new SdlAudio(freq, format, channels));
}

SdlAudio::SdlAudio(int freq, Uint16 format, int channels)
    : freq_(freq), format_(format), channels_(channels) {}

SdlAudio::~SdlAudio() {
    Mix_HaltChannel(-1);
    for (auto& [name, c] : clips_)
        if (c->chunk)
            Mix_FreeChunk(c->chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Register(const AudioClip& clip) {
    if (clip.samples.empty() || clip.sampleRate <= 0) {
        Log::ErrorOnce("sound '" + clip.name + "' is empty; it will not play");
        return;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip.sampleRate, format_, Uint8(channels_),
                          freq_) < 0) {
        Log::ErrorOnce("sound '" + clip.name +
                       "' cannot be converted: " + std::string(SDL_GetError()));
        return;
    }
    auto c = std::make_unique<Clip>();
    size_t bytes = clip.samples.size() * sizeof(int16_t);
    c->pcm.resize(bytes * size_t(std::max(cvt.len_mult, 1)));
    std::memcpy(c->pcm.data(), clip.samples.data(), bytes);
    cvt.buf = c->pcm.data();
    cvt.len = int(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::ErrorOnce("sound '" + clip.name +
                       "' cannot be converted: " + std::string(SDL_GetError()));
        return;
    }
    c->pcm.resize(size_t(cvt.needed ? cvt.len_cvt : int(bytes)));
    c->chunk = Mix_QuickLoad_RAW(c->pcm.data(), Uint32(c->pcm.size()));
    if (!c->chunk) {
        Log::ErrorOnce("sound '" + clip.name +
                       "' cannot be loaded: " + std::string(Mix_GetError()));
        return;
    }
    Mix_VolumeChunk(c->chunk, MIX_MAX_VOLUME);
    if (auto old = clips_.find(clip.name); old != clips_.end()) {
        Mix_HaltChannel(-1);  // a replaced clip may be playing
        if (old->second->chunk)
            Mix_FreeChunk(old->second->chunk);
    }
    clips_[clip.name] = std::move(c);
}

void SdlAudio::PlayEffect(const std::string& name) {
    Played(name);
    auto it = clips_.find(name);
    if (it == clips_.end()) {
        Log::ErrorOnce("sound '" + name + "' was never registered");
        return;
    }
    int ch = Mix_PlayChannel(-1, it->second->chunk, 0);
    if (ch >= 0)
        Mix_Volume(ch, Volume(effectVolume_));
}

void SdlAudio::PlayMusic(const std::string& name, bool loop) {
    Played("music:" + name);
    auto it = clips_.find(name);
    if (it == clips_.end()) {
        Log::ErrorOnce("music '" + name + "' was never registered");
        return;
    }
    Mix_PlayChannel(kMusicChannel, it->second->chunk, loop ? -1 : 0);
}

void SdlAudio::StopMusic() {
    Mix_HaltChannel(kMusicChannel);
}

void SdlAudio::SetMusicVolume(float v) {
    Mix_Volume(kMusicChannel, Volume(v));
}

void SdlAudio::SetEffectVolume(float v) {
    effectVolume_ = std::clamp(v, 0.0f, 1.0f);
    for (int ch = 1; ch < kChannels; ++ch)
        Mix_Volume(ch, Volume(effectVolume_));
}

}  // namespace ember
