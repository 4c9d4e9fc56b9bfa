// Sound recorded instead of heard: the mixer's device advanced by the game's own
// time (a fixed step headless), so a minute of play is a minute of sound however fast
// the frames run. Written as a 16-bit stereo WAV file for a person to listen to, and
// measured (Loudness.h) for the sound tests and `--audio-out`.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/Loudness.h"
#include "engine/audio/MixerAudio.h"

namespace ember {

class OfflineAudio : public MixerAudio {
public:
    explicit OfflineAudio(int rate = 44100) : MixerAudio(rate) {}

    void Advance(float seconds) override;
    const std::vector<int16_t>& Sound() const { return sound_; }  // stereo frames
    float Seconds() const { return float(sound_.size() / 2) / float(Rate()); }
    Loudness Measure() const;
    // Writes the sound so far; false (with the reason) when the file cannot be written
    // whole: it is written under a temporary name and renamed only once complete.
    bool WriteWav(const std::string& path, std::string& error) const;

private:
    std::vector<int16_t> sound_;
    double owed_ = 0;  // frames of time not yet rendered (less than one)
};

}  // namespace ember
