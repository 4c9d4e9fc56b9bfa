// The recording sound device (see OfflineAudio.h).
#include "engine/audio/OfflineAudio.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace ember {

// Turns game time into stored samples, then measures or saves them. Each Advance appends whole
// frames to one growing buffer, left and right interleaved. Measure and WriteWav read that buffer
// without changing it, so both cover all the sound so far and may be called midway.
void OfflineAudio::Advance(float seconds) {
    if (seconds <= 0)
        return;
    owed_ += double(seconds) * Rate();
    const int frames = int(owed_);
    // The fraction of a frame is carried over, or the sound would fall behind the game: at 44100
    // Hz, steps of 1/120 s are 367.5 frames each and render 367, then 368.
    owed_ -= frames;
    if (frames <= 0)
        return;
    const size_t at = sound_.size();
    sound_.resize(at + size_t(frames) * 2);
    Render(sound_.data() + at, frames);
}

Loudness OfflineAudio::Measure() const {
    std::vector<float> f(sound_.size());
    for (size_t i = 0; i < f.size(); ++i)
        f[i] = float(sound_[i]) / 32768.0f;
    return MeasureLoudness(f.data(), f.size() / 2, Rate());
}

namespace {

void Put32(std::vector<unsigned char>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back((unsigned char)(v >> (8 * i)));
}
void Put16(std::vector<unsigned char>& b, uint16_t v) {
    b.push_back((unsigned char)v);
    b.push_back((unsigned char)(v >> 8));
}

}  // namespace

bool OfflineAudio::WriteWav(const std::string& path, std::string& error) const {
    const uint32_t bytes = uint32_t(sound_.size() * sizeof(int16_t));
    std::vector<unsigned char> head;
    head.insert(head.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out the first 8 bytes of the file: 44 bytes of header less 8, plus the
    // samples.
    Put32(head, 36 + bytes);
    head.insert(head.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(head, 16);
    Put16(head, 1);  // PCM
    Put16(head, 2);  // stereo
    Put32(head, uint32_t(Rate()));
    Put32(head, uint32_t(Rate()) * 4);
    Put16(head, 4);
    Put16(head, 16);
    head.insert(head.end(), {'d', 'a', 't', 'a'});
    Put32(head, bytes);
    std::vector<unsigned char> body(bytes);
    for (size_t i = 0; i < sound_.size(); ++i) {  // little-endian on every machine
        body[2 * i] = (unsigned char)(uint16_t(sound_[i]) & 0xFF);
        body[2 * i + 1] = (unsigned char)(uint16_t(sound_[i]) >> 8);
    }
    const std::string part = path + ".part";
    FILE* f = std::fopen(part.c_str(), "wb");
    if (!f) {
        error = std::strerror(errno);
        return false;
    }
    bool ok = std::fwrite(head.data(), 1, head.size(), f) == head.size() &&
              std::fwrite(body.data(), 1, body.size(), f) == body.size();
    if (!ok)
        error = std::strerror(errno);
    // Buffered bytes may reach the disk only at the close, so a full disk can show up here; an
    // earlier error keeps its own message.
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        error = std::strerror(errno);
    }
    if (ok && std::rename(part.c_str(), path.c_str()) != 0) {
        ok = false;
        error = std::strerror(errno);
    }
    if (!ok)
        std::remove(part.c_str());
    return ok;
}

}  // namespace ember
