// The mixer's sound device (see MixerAudio.h).
#include "engine/audio/MixerAudio.h"

#include "engine/log/Log.h"

namespace ember {

// Lets two threads share one mixer. Calls that start or change sound, and the Render call that
// takes the next block, hold the same lock while they touch it. Effects are looked up by name
// inside the mixer; music is looked up here and handed over as a source.
MixerAudio::MixerAudio(int rate) : mixer_(rate) {}

void MixerAudio::Register(const AudioClip& clip) {
    if (clip.samples.empty() || clip.sampleRate <= 0) {
        Log::ErrorOnce("sound '" + clip.name + "' is empty; it will not play");
        return;
    }
    std::lock_guard<std::mutex> hold(lock_);
    mixer_.AddClip(clip);
}

void MixerAudio::RegisterMusic(const std::string& name, std::shared_ptr<MusicSource> source) {
    std::lock_guard<std::mutex> hold(lock_);
    music_[name] = std::move(source);
}

void MixerAudio::PlayEffect(const std::string& name) {
    Played(name);
    bool known;
    {
        // The lock ends with this inner block, so an unknown effect is reported without holding up
        // a Render on another thread.
        std::lock_guard<std::mutex> hold(lock_);
        known = mixer_.PlayEffect(name);
    }
    if (!known)
        Log::ErrorOnce("sound '" + name + "' was never registered");
}

void MixerAudio::PlayMusic(const std::string& name) {
    Played("music:" + name);
    std::lock_guard<std::mutex> hold(lock_);
    // Handing over the source already playing would crossfade the piece with itself.
    if (name == playing_)
        return;
    auto it = music_.find(name);
    if (it == music_.end()) {
        Log::ErrorOnce("music '" + name + "' was never registered");
        return;
    }
    playing_ = name;
    mixer_.SetMusic(it->second);
}

void MixerAudio::StopMusic() {
    std::lock_guard<std::mutex> hold(lock_);
    // With the name cleared, PlayMusic can start the same piece again instead of returning early.
    playing_.clear();
    mixer_.SetMusic(nullptr);
}

void MixerAudio::SetMusicVolume(float v) {
    std::lock_guard<std::mutex> hold(lock_);
    mixer_.SetMusicVolume(v);
}

void MixerAudio::SetEffectVolume(float v) {
    std::lock_guard<std::mutex> hold(lock_);
    mixer_.SetEffectVolume(v);
}

void MixerAudio::SetMusicFade(float level) {
    std::lock_guard<std::mutex> hold(lock_);
    mixer_.SetMusicFade(level);
}

void MixerAudio::Render(int16_t* out, int frames) {
    std::lock_guard<std::mutex> hold(lock_);
    mixer_.Render(out, frames);
}

}  // namespace ember
