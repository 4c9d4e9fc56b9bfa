// The recipes of the game's sounds (see SoundBank.h). Cards landing are soft and
// woody, gold rings like a coin, finished work chimes upwards, bags open with a
// rising whoosh of air; the tunes are gentle plucked melodies over a warm pad.
#include "game/kit/SoundBank.h"

#include <cmath>
#include <functional>

#include "game/kit/AudioIndex.h"
#include "game/kit/SoundSynth.h"

namespace emberdeck {

namespace {

constexpr int kMinor = -1000;  // added to a chord's root: a minor chord
constexpr int r = -99;         // a rest in the melody

using Tone = SoundSynth::Tone;
using Noise = SoundSynth::Noise;

// Equal-tempered pitch: semitones from A4.
float Note(int semitonesFromA4) {
    return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f);
}

// A soft thud: a low sine falling in pitch under a puff of dull noise.
void Thud(SoundSynth& s, float freq, float noiseCentre, float amp = 1) {
    s.AddTone(0, Tone{.freq = freq * 1.6f,
                      .glideTo = freq,
                      .glideTime = 0.03f,
                      .amp = 0.9f * amp,
                      .attack = 0.002f,
                      .decay = 0.045f,
                      .length = 0.16f,
                      .partials = 2});
    s.AddNoise(0, Noise{.amp = 0.5f * amp,
                        .attack = 0.001f,
                        .decay = 0.02f,
                        .length = 0.08f,
                        .cutoffFrom = noiseCentre,
                        .cutoffTo = noiseCentre * 0.6f,
                        .resonance = 1.2f});
}

// A light tick: a short, higher knock (an idea card is only a note on paper).
void Tick(SoundSynth& s, float freq) {
    s.AddTone(0, Tone{.freq = freq,
                      .glideTo = freq * 0.8f,
                      .glideTime = 0.02f,
                      .amp = 0.6f,
                      .attack = 0.001f,
                      .decay = 0.025f,
                      .length = 0.09f,
                      .bright = 0.3f});
    s.AddNoise(0, Noise{.amp = 0.3f,
                        .attack = 0.001f,
                        .decay = 0.01f,
                        .length = 0.04f,
                        .cutoffFrom = 3000,
                        .cutoffTo = 2000});
}

// A rustle of paper or cloth: a short band of noise.
void Rustle(SoundSynth& s, float from, float to, float length) {
    s.AddNoise(0, Noise{.amp = 0.8f,
                        .attack = 0.01f,
                        .decay = length * 0.5f,
                        .length = length,
                        .cutoffFrom = from,
                        .cutoffTo = to,
                        .resonance = 0.9f});
}

// A rising whoosh: noise swept upwards, swelling until it lands.
void Whoosh(SoundSynth& s, float from, float to, float length) {
    s.AddNoise(0, Noise{.amp = 1,
                        .attack = 0.02f,
                        .length = length,
                        .cutoffFrom = from,
                        .cutoffTo = to,
                        .resonance = 0.5f,
                        .swell = true});
}

// A bell-like note with a shimmering upper partial.
void Bell(SoundSynth& s, float start, float freq, float amp, float decay) {
    s.AddTone(start, Tone{.freq = freq,
                          .amp = amp,
                          .attack = 0.003f,
                          .decay = decay,
                          .length = decay * 4,
                          .bright = 0.35f});
}

ember::AudioClip Make(const char* name, float seconds,
                      const std::function<void(SoundSynth&)>& fill) {
    SoundSynth s(seconds, false);
    fill(s);
    return s.Finish(name);
}

ember::AudioClip Effect(AudioIndex index) {
    const char* name = AudioClipName(index);
    switch (index) {
        case AudioIndex::DayFinish:  // the year is over: two low bells falling
            return Make(name, 1.6f, [](SoundSynth& s) {
                Bell(s, 0, Note(-9), 0.7f, 0.35f);
                Bell(s, 0.3f, Note(-14), 0.8f, 0.3f);
            });
        case AudioIndex::PersonDie:  // a slow falling minor tone
            return Make(name, 1.0f, [](SoundSynth& s) {
                s.AddTone(0, Tone{.freq = Note(-5),
                                  .glideTo = Note(-17),
                                  .glideTime = 0.8f,
                                  .amp = 0.8f,
                                  .attack = 0.03f,
                                  .decay = 0.4f,
                                  .length = 0.95f,
                                  .partials = 3});
            });
        case AudioIndex::BuyCardBag:  // a bag lands on the table: rising whoosh and a thump
            return Make(name, 0.6f, [](SoundSynth& s) {
                Whoosh(s, 300, 3500, 0.42f);
                SoundSynth::Tone t{.freq = 130,
                                   .glideTo = 80,
                                   .glideTime = 0.04f,
                                   .amp = 0.5f,
                                   .attack = 0.002f,
                                   .decay = 0.05f,
                                   .length = 0.15f};
                s.AddTone(0.42f, t);
            });
        case AudioIndex::OpenCardBag:  // the bag bursts open: a quicker, brighter whoosh
            return Make(name, 0.45f, [](SoundSynth& s) {
                Whoosh(s, 500, 6000, 0.32f);
                Bell(s, 0.3f, Note(15), 0.25f, 0.03f);
            });
        case AudioIndex::StackInGroup:  // a card put down on a stack: a soft thud
            return Make(name, 0.2f, [](SoundSynth& s) { Thud(s, 110, 600); });
        case AudioIndex::EatFood:  // three crunchy bites
            return Make(name, 0.5f, [](SoundSynth& s) {
                for (int i = 0; i < 3; ++i)
                    s.AddNoise(i * 0.13f, Noise{.amp = 0.9f,
                                                .attack = 0.002f,
                                                .decay = 0.03f,
                                                .length = 0.09f,
                                                .cutoffFrom = 2200,
                                                .cutoffTo = 1200,
                                                .resonance = 1.3f});
            });
        case AudioIndex::Smoke:  // a soft puff of air
            return Make(name, 0.5f, [](SoundSynth& s) { Rustle(s, 900, 300, 0.45f); });
        case AudioIndex::CreateCard:  // a card pops out: a quick upward blip
            return Make(name, 0.18f, [](SoundSynth& s) {
                s.AddTone(0, Tone{.freq = Note(3),
                                  .glideTo = Note(15),
                                  .glideTime = 0.05f,
                                  .amp = 0.5f,
                                  .attack = 0.003f,
                                  .decay = 0.05f,
                                  .length = 0.16f,
                                  .partials = 2});
            });
        case AudioIndex::IdeaCardDown:
            return Make(name, 0.12f, [](SoundSynth& s) { Tick(s, 1400); });
        case AudioIndex::IdeaCardEmpty:
            return Make(name, 0.12f, [](SoundSynth& s) { Tick(s, 1100); });
        case AudioIndex::PersonCardDown:
            return Make(name, 0.2f, [](SoundSynth& s) { Thud(s, 150, 900, 0.8f); });
        case AudioIndex::PersonCardEmpty:
            return Make(name, 0.2f, [](SoundSynth& s) { Thud(s, 120, 700); });
        case AudioIndex::BaseResBuildDown:  // wood and stone: a knock with more body
            return Make(name, 0.2f, [](SoundSynth& s) { Thud(s, 180, 1500, 0.8f); });
        case AudioIndex::BaseResBuildEmpty:
            return Make(name, 0.2f, [](SoundSynth& s) { Thud(s, 140, 1200); });
        case AudioIndex::OtherCardDown:
            return Make(name, 0.2f, [](SoundSynth& s) { Thud(s, 160, 1100, 0.7f); });
        case AudioIndex::OtherCardEmpty:
            return Make(name, 0.2f, [](SoundSynth& s) { Thud(s, 130, 900, 0.9f); });
        case AudioIndex::CardBagDown:  // a cloth bag grabbed
            return Make(name, 0.2f, [](SoundSynth& s) { Rustle(s, 1800, 1000, 0.16f); });
        case AudioIndex::CardBagUp:
            return Make(name, 0.2f, [](SoundSynth& s) { Rustle(s, 1200, 700, 0.16f); });
        case AudioIndex::GoldAddToBox:  // a coin: two bright rings, the second higher
            return Make(name, 0.6f, [](SoundSynth& s) {
                Bell(s, 0, Note(26), 0.6f, 0.06f);
                Bell(s, 0.07f, Note(31), 0.7f, 0.12f);
                s.AddNoise(0, Noise{.amp = 0.2f,
                                    .attack = 0.001f,
                                    .decay = 0.01f,
                                    .length = 0.03f,
                                    .cutoffFrom = 5000,
                                    .cutoffTo = 5000});
            });
        case AudioIndex::OpenTaskGroup:  // a page turned, then a soft note
            return Make(name, 0.4f, [](SoundSynth& s) {
                Rustle(s, 2500, 1500, 0.12f);
                Bell(s, 0.1f, Note(7), 0.35f, 0.06f);
            });
        case AudioIndex::TaskFinish:  // a chime: three bells rising
            return Make(name, 1.4f, [](SoundSynth& s) {
                Bell(s, 0, Note(15), 0.5f, 0.25f);
                Bell(s, 0.12f, Note(19), 0.5f, 0.25f);
                Bell(s, 0.24f, Note(22), 0.6f, 0.28f);
            });
        case AudioIndex::AttackHit:  // a blow: a hard thump with a crack
            return Make(name, 0.25f, [](SoundSynth& s) {
                Thud(s, 90, 2000, 1);
                s.AddNoise(0, Noise{.amp = 0.7f,
                                    .attack = 0.001f,
                                    .decay = 0.015f,
                                    .length = 0.05f,
                                    .cutoffFrom = 4000,
                                    .cutoffTo = 2500,
                                    .resonance = 1.0f});
            });
        case AudioIndex::AttackMiss:  // a swing through the air: a fast whoosh
            return Make(name, 0.3f, [](SoundSynth& s) { Whoosh(s, 600, 2500, 0.22f); });
        case AudioIndex::ButtonClick:
            return Make(name, 0.1f, [](SoundSynth& s) { Tick(s, 1800); });
    }
    return Make(name, 0.05f, [](SoundSynth&) {});
}

// A looping tune: a plucked melody over a pad, on a loop of bars x 4 beats. Every
// voice near the end wraps round to the start, so the seam cannot be heard.
ember::AudioClip Tune(const char* name, float beat, const std::vector<int>& chords,
                      const std::vector<int>& melody, float padAmp) {
    const int bars = static_cast<int>(chords.size());
    SoundSynth s(bars * 4 * beat, true);
    static constexpr int kTriad[2][3] = {{0, 4, 7}, {0, 3, 7}};
    for (int bar = 0; bar < bars; ++bar) {
        const int root = chords[bar];
        const bool minor = root < kMinor / 2;
        const int base = minor ? root - kMinor : root;
        for (int k = 0; k < 3; ++k)
            s.AddTone(bar * 4 * beat, Tone{.freq = Note(base + kTriad[minor][k] - 12),
                                           .amp = padAmp,
                                           .attack = beat * 1.2f,
                                           .decay = beat * 3,
                                           .length = beat * 5});
        s.AddTone(bar * 4 * beat, Tone{.freq = Note(base - 24),
                                       .amp = padAmp * 1.2f,
                                       .attack = 0.02f,
                                       .decay = beat * 1.5f,
                                       .length = beat * 4});
    }
    for (size_t i = 0; i < melody.size(); ++i) {
        if (melody[i] == r)
            continue;  // a rest
        s.AddTone(i * beat * 0.5f, Tone{.freq = Note(melody[i]),
                                        .amp = 0.35f,
                                        .attack = 0.004f,
                                        .decay = beat * 0.5f,
                                        .length = beat * 1.6f,
                                        .partials = 2});
    }
    return s.Finish(name, 0.6f);
}

}  // namespace

std::vector<ember::AudioClip> SoundBank::MakeAll() {
    std::vector<ember::AudioClip> clips;
    for (int i = 0; i <= static_cast<int>(AudioIndex::ButtonClick); ++i)
        clips.push_back(Effect(static_cast<AudioIndex>(i)));
    clips.push_back(Make(SoundNames::NormalBtn, 0.1f, [](SoundSynth& s) { Tick(s, 1600); }));
    clips.push_back(Make(SoundNames::StoneBtn, 0.5f, [](SoundSynth& s) {  // a gem: sparkling bells
        Bell(s, 0, Note(19), 0.5f, 0.05f);
        Bell(s, 0.05f, Note(26), 0.5f, 0.08f);
        Bell(s, 0.1f, Note(31), 0.4f, 0.1f);
    }));
    // The start screen: slow and calm, C - Am - F - G in eighths at 80 beats a minute.
    clips.push_back(Tune(SoundNames::LoginBg, 0.75f, {3, kMinor + 0, -4, -2},
                         {15, r, 10, r, 12, 10, 7,  r,  12, r, 7,  r, 8,  7, 3, r,
                          8,  r, 12, r, 15, r,  12, 10, 10, r, 14, r, 10, r, r, r},
                         0.16f));
    // The table: brighter and a little quicker, in G.
    clips.push_back(
        Tune(SoundNames::GameBg, 0.5f, {-2, kMinor - 7, 3, -4, -2, kMinor - 7, -4, -2},
             {10, 14, 17, r,  14, r,  10, r, 5,  9,  12, r,  9,  7, 5,  r,  3,  7, 10, r, 12, 10,
              7,  r,  8,  12, 15, r,  12, r, 8,  r,  10, 14, 17, r, 19, 17, 14, r, 5,  9, 12, r,
              14, 12, 9,  r,  8,  12, 15, r, 12, 10, 8,  r,  10, r, 14, r,  10, r, r,  r},
             0.14f));
    return clips;
}

}  // namespace emberdeck
