// The composer (see MusicComposer.h). Harmony stays inside one major key (the calm
// sections lean on its major chords, the tense ones on its relative minor), so every
// melody note the scale offers fits the chord under it; strong beats take the chord's
// own notes.
#include "game/kit/MusicComposer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/kit/SoundSynth.h"

namespace emberdeck {

namespace {

using Tone = SoundSynth::Tone;
using Noise = SoundSynth::Noise;

constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};
constexpr float kTail = 2.5f;  // seconds a bar's voices may ring into the next

// Four-bar progressions as scale degrees (0 = I ... 5 = vi): the calm ones first.
constexpr int kCalmCount = 8;
constexpr std::array<std::array<int, 4>, 12> kProgressions = {{
    {0, 5, 3, 4},  // I vi IV V
    {0, 3, 5, 4},  // I IV vi V
    {5, 3, 0, 4},  // vi IV I V
    {0, 2, 3, 0},  // I iii IV I
    {3, 0, 1, 4},  // IV I ii V
    {0, 4, 5, 3},  // I V vi IV
    {1, 4, 0, 5},  // ii V I vi
    {3, 4, 2, 5},  // IV V iii vi
    {5, 3, 4, 4},  // vi IV V V: the tense ones, round the relative minor
    {5, 4, 3, 4},  // vi V IV V
    {5, 1, 2, 5},  // vi ii iii vi
    {5, 3, 4, 5},  // vi IV V vi
}};

// Melody rhythms in eighths: each number is a note's length; a bar holds eight.
const std::vector<std::vector<int>>& Rhythms() {
    static const std::vector<std::vector<int>> r = {
        {2, 2, 2, 2}, {1, 1, 2, 2, 2}, {3, 1, 2, 2}, {2, 1, 1, 4},   {1, 1, 1, 1, 2, 2},
        {4, 2, 2},    {2, 2, 4},       {3, 3, 2},    {2, 1, 1, 2, 2}};
    return r;
}
// The last bar of a section comes to rest on a long note.
const std::vector<std::vector<int>>& Endings() {
    static const std::vector<std::vector<int>> r = {{2, 2, 4}, {4, 4}, {6, 2}, {2, 6}};
    return r;
}

struct PieceStyle {
    float level;  // the sum of the voices, brought to about -20 LUFS (the sound test measures it)
    int tonic;    // the melody's tonic, semitones from A4
    float bpm;
    int maxLayers;     // pad and bass, + melody, + arpeggio, + counter-line and shaker
    float tempoTense;  // how much quicker the tensest music runs
};

PieceStyle Style(MusicComposer::Piece piece) {
    if (piece == MusicComposer::Piece::StartScreen)
        return {0.52f, 3, 72, 3, 0};   // C5: slow and calm
    return {0.48f, -2, 92, 4, 0.12f};  // G4: brighter, a little quicker
}

// A scale step (any octave) as semitones above the tonic.
int Semitones(int step) {
    const int octave = step >= 0 ? step / 7 : -((-step + 6) / 7);
    return 12 * octave + kMajor[size_t(step - 7 * octave)];
}

float Pitch(int tonic, int step) {
    return 440.0f * std::pow(2.0f, float(tonic + Semitones(step)) / 12.0f);
}

}  // namespace

MusicComposer::MusicComposer(Piece piece, uint64_t seed)
    : piece_(piece), state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}

int MusicComposer::SampleRate() const {
    return SoundSynth::kSampleRate;
}

uint32_t MusicComposer::Next() {
    // xorshift64*: the music's own stream, so the rules' random draws never change.
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return uint32_t((state_ * 0x2545F4914F6CDD1Dull) >> 32);
}

void MusicComposer::StartSection(float tension) {
    const PieceStyle style = Style(piece_);
    tenseSection_ = piece_ == Piece::Table && float(Pick(1000)) < tension * 1000;
    int p;
    do
        p = tenseSection_ ? kCalmCount + Pick(int(kProgressions.size()) - kCalmCount)
                          : Pick(kCalmCount);
    while (p == lastProgression_);
    lastProgression_ = p;
    chords_.assign(kProgressions[size_t(p)].begin(), kProgressions[size_t(p)].end());
    // The instruments wander a layer at a time towards a new aim, now and then down to
    // pad and bass alone for a breath; the music opens with its melody, and a tense
    // moment keeps everyone playing.
    if (bars_ == 0) {
        layers_ = 2;
    } else {
        const int aim = Pick(8) == 0 ? 1 : 2 + Pick(style.maxLayers - 1);
        layers_ += aim > layers_ ? 1 : aim < layers_ ? -1 : 0;
    }
    if (tenseSection_)
        layers_ = std::max(layers_, std::min(3, style.maxLayers));
    const auto& rhythms = Rhythms();
    motif_ = rhythms[size_t(Pick(int(rhythms.size())))];
    barInSection_ = 0;
}

void MusicComposer::WriteBar() {
    const float tension = std::clamp(tension_.load(), 0.0f, 1.0f);
    if (barInSection_ >= 4)
        StartSection(tension);
    const PieceStyle style = Style(piece_);
    const float beat = 60.0f / (style.bpm * (1 + style.tempoTense * tension));
    const float eighth = beat / 2;
    const float bar = 4 * beat;
    const int chord = chords_[size_t(barInSection_)];
    const int tonic = style.tonic;
    SoundSynth s(bar + kTail, false);

    // The pad: the chord an octave under the melody, in a voicing of its own each bar,
    // now and then with its sixth or ninth added, breathing in and out a little.
    std::vector<int> pad = {chord - 7, chord - 5, chord - 3};
    if (Pick(3) == 0)
        pad.push_back(chord - 7 + (Pick(2) ? 5 : 8));
    for (int k = Pick(3); k > 0; --k) {
        std::sort(pad.begin(), pad.end());
        pad[0] += 7;
    }
    const float padLevel = 0.085f * (0.85f + 0.1f * float(Pick(4))) * 3 / float(pad.size());
    for (int step : pad)
        s.AddTone(0, Tone{.freq = Pitch(tonic, step),
                          .amp = padLevel,
                          .attack = beat * (0.6f + 0.2f * float(Pick(3))),
                          .decay = beat * 4,
                          .length = bar + beat * 1.5f,
                          .partials = 3});
    // The bass walks one of a few figures under the chord: the root held, root and fifth,
    // root and octave, or a step leading into the next bar.
    struct BassNote {
        int beat, step;
        float beats;
    };
    const int root = chord - 14;
    const BassNote figures[4][3] = {{{0, root, 4}, {-1, 0, 0}, {-1, 0, 0}},
                                    {{0, root, 2.2f}, {2, root + 4, 2.2f}, {-1, 0, 0}},
                                    {{0, root, 1.5f}, {2, root + 7, 1}, {3, root, 1}},
                                    {{0, root, 2.2f}, {2, root + 2, 1}, {3, root + 1, 1}}};
    for (const BassNote& n : figures[layers_ >= 2 ? Pick(4) : 0])
        if (n.beat >= 0)
            s.AddTone(float(n.beat) * beat, Tone{.freq = Pitch(tonic, n.step),
                                                 .amp = 0.26f,
                                                 .attack = 0.012f,
                                                 .decay = beat * 1.6f,
                                                 .length = beat * n.beats,
                                                 .partials = 2});

    // The melody: chord notes on the strong beats, steps of the scale between them,
    // kept in its range by a pull back towards the middle.
    if (layers_ >= 2) {
        const auto& rhythm = barInSection_ == 3   ? Endings()[size_t(Pick(int(Endings().size())))]
                             : barInSection_ == 2 ? motif_
                             : barInSection_ == 0 ? motif_
                                                  : Rhythms()[size_t(Pick(int(Rhythms().size())))];
        const int lift = tenseSection_ ? 2 : 0;
        int at = 0;
        for (size_t n = 0; n < rhythm.size(); ++n) {
            const int length = rhythm[n];
            const bool strong = at % 4 == 0 || n + 1 == rhythm.size();
            if (strong) {
                // The nearest of the chord's notes, now and then the next one up or down.
                int best = chord, bestDistance = 99;
                for (int octave = -7; octave <= 14; octave += 7)
                    for (int third = 0; third <= 4; third += 2) {
                        const int c = chord + third + octave;
                        const int d = std::abs(c - melody_) * 2 + Pick(3);
                        if (d < bestDistance) {
                            bestDistance = d;
                            best = c;
                        }
                    }
                melody_ = best;
            } else {
                int move = Pick(2) ? 1 : 2;
                if (Pick(2))
                    move = -move;
                if (melody_ > 9)
                    move = -std::abs(move);
                if (melody_ < 2)
                    move = std::abs(move);
                melody_ += move;
            }
            melody_ = std::clamp(melody_, -1, 11);
            const bool rest = !strong && Pick(100) < 12;
            if (!rest)
                s.AddTone(at * eighth, Tone{.freq = Pitch(tonic, melody_ + lift),
                                            .amp = 0.2f,
                                            .attack = 0.006f,
                                            .decay = eighth * (0.7f + 0.45f * length),
                                            .length = length * eighth + beat * 0.6f,
                                            .partials = 2,
                                            .bright = 0.08f});
            at += length;
        }
    }

    // A breath (pad and bass alone) still has a few slow bells, placed anew each bar, so
    // no two breaths sound alike.
    if (layers_ == 1)
        for (int n = 2 + Pick(2), at = Pick(2); n > 0 && at < 8; --n, at += 2 + Pick(3))
            s.AddTone(at * eighth, Tone{.freq = Pitch(tonic, chord + 2 * Pick(3) + 7 * Pick(2)),
                                        .amp = 0.13f,
                                        .attack = 0.004f,
                                        .decay = 0.5f,
                                        .length = 1.8f,
                                        .bright = 0.3f});

    // The arpeggio: the chord's notes above the melody, in eighths, or sixteenths when
    // the moment is tense; its shape changes with each bar.
    if (layers_ >= 3) {
        const bool fast = tension > 0.6f;
        const int notes = fast ? 16 : 8;
        const float step = bar / float(notes);
        const int shape = Pick(3);
        for (int i = 0; i < notes; ++i) {
            static constexpr int kUp[4] = {0, 2, 4, 7}, kDown[4] = {7, 4, 2, 0},
                                 kTurn[4] = {0, 4, 2, 7};
            const int* order = shape == 0 ? kUp : shape == 1 ? kDown : kTurn;
            s.AddTone(i * step, Tone{.freq = Pitch(tonic, chord + 7 + order[i % 4]),
                                     .amp = fast ? 0.045f : 0.055f,
                                     .attack = 0.003f,
                                     .decay = 0.14f,
                                     .length = 0.45f,
                                     .bright = 0.35f});
        }
    }

    // The counter-line and the shaker: only the table's fullest sections.
    if (layers_ >= 4) {
        for (int half = 0; half < 2; ++half)
            s.AddTone(half * 2 * beat, Tone{.freq = Pitch(tonic, chord + 2 - 7 + 2 * Pick(2)),
                                            .amp = 0.09f,
                                            .attack = 0.06f,
                                            .decay = beat * 1.5f,
                                            .length = beat * 2.2f,
                                            .partials = 3});
        for (int i = 1; i < 8; i += 2)
            s.AddNoise(i * eighth, Noise{.amp = 0.035f,
                                         .attack = 0.002f,
                                         .decay = 0.018f,
                                         .length = 0.06f,
                                         .cutoffFrom = 7000,
                                         .cutoffTo = 6000,
                                         .resonance = 1.0f});
    }

    // A tense moment beats like a heart: a low thud on every beat, harder as it grows.
    if (piece_ == Piece::Table && tension > 0.4f)
        for (int b = 0; b < 4; ++b)
            s.AddTone(b * beat, Tone{.freq = 110,
                                     .glideTo = 52,
                                     .glideTime = 0.06f,
                                     .amp = 0.35f * tension,
                                     .attack = 0.003f,
                                     .decay = 0.09f,
                                     .length = 0.3f,
                                     .partials = 2});

    // Add the bar where the last one ended; its tail overlaps what comes next.
    const std::vector<float>& written = s.Samples();
    if (sound_.size() < ready_ + written.size())
        sound_.resize(ready_ + written.size(), 0.0f);
    for (size_t i = 0; i < written.size(); ++i)
        sound_[ready_ + i] += written[i] * style.level;
    ready_ += size_t(bar * float(SoundSynth::kSampleRate));
    ++barInSection_;
    ++bars_;
}

void MusicComposer::Render(float* out, int frames) {
    while (ready_ - read_ < size_t(std::max(frames, 0)))
        WriteBar();
    std::copy(sound_.begin() + long(read_), sound_.begin() + long(read_) + frames, out);
    read_ += size_t(frames);
    // Drop what has been played now and then, not at every block.
    if (read_ > (size_t(1) << 16)) {
        sound_.erase(sound_.begin(), sound_.begin() + long(read_));
        ready_ -= read_;
        read_ = 0;
    }
}

}  // namespace emberdeck
