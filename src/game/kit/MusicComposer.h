// The game's music, composed as it plays: a bar at a time, from a seeded arrangement
// of four-bar sections (a chord progression, the instruments that play it, a melody
// made for each bar from its chords), so that a player who leaves the music on for an
// hour never hears the same minute twice. The start screen and the table each have a
// piece of their own (key, tempo, instruments). How tense the moment is (the year's
// last minute, an open rift) moves the table's music towards minor sections, a quicker
// pulse and busier arpeggios; the change comes in at the next bar.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/audio/Audio.h"

namespace emberdeck {

class MusicComposer : public ember::MusicSource {
public:
    enum class Piece { StartScreen, Table };
    MusicComposer(Piece piece, uint64_t seed);

    int SampleRate() const override;
    void Render(float* out, int frames) override;

    // 0: calm .. 1: tense. Any thread; heard from the next bar.
    void SetTension(float tension) { tension_.store(tension); }
    int BarsWritten() const { return bars_; }

private:
    uint32_t Next();  // the composer's own random stream
    int Pick(int n) { return int(Next() % uint32_t(n)); }
    void StartSection(float tension);  // chooses the next four bars
    void WriteBar();                   // appends one bar (and its tails) to the sound

    Piece piece_;
    uint64_t state_;
    std::atomic<float> tension_{0};
    std::vector<float> sound_;  // written and not yet played; tails run past `ready_`
    size_t read_ = 0, ready_ = 0;
    int bars_ = 0;
    // The section being played.
    std::vector<int> chords_;  // scale degrees of the key (0: I ... 5: vi)
    int barInSection_ = 4, layers_ = 1, lastProgression_ = -1;
    bool tenseSection_ = false;
    std::vector<int> motif_;  // the rhythm of the section's first bar, in eighths
    int melody_ = 7;          // the melody's last note, in steps of the scale
};

}  // namespace emberdeck
