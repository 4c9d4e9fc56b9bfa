// The recipes of the game's sounds (see SoundBank.h). Cards landing are soft and
// woody, gold rings like a coin, finished work chimes upwards, bags open with a
// rising whoosh of air; the music's cues are short phrases of bells and voices.
#include "game/kit/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/audio/Loudness.h"
#include "game/kit/AudioIndex.h"
#include "game/kit/SoundSynth.h"

namespace emberdeck {

namespace {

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

// Every effect is brought to one loudness, so none has to be ridden by the volume: as
// loud as kEffectLoudness where its peak allows, never above kEffectPeak.
constexpr double kEffectLoudness = -18;  // LUFS over the clip (a short clip: over 400 ms)
constexpr float kEffectPeak = 0.7f;      // -3.1 dBFS

ember::AudioClip Make(const char* name, float seconds,
                      const std::function<void(SoundSynth&)>& fill) {
    SoundSynth s(seconds, false);
    fill(s);
    const std::vector<float>& v = s.Samples();
    float peak = 0;
    for (float x : v)
        peak = std::max(peak, std::fabs(x));
    if (peak <= 0)
        return s.Finish(name);
    // The clip at the peak cap, measured in stereo (the mixer plays it in both ears).
    const size_t frames = std::max(v.size(), size_t(0.4f * SoundSynth::kSampleRate));
    std::vector<float> stereo(2 * frames, 0.0f);
    for (size_t i = 0; i < v.size(); ++i)
        stereo[2 * i] = stereo[2 * i + 1] = v[i] * kEffectPeak / peak;
    const double lufs =
        ember::MeasureLoudness(stereo.data(), frames, SoundSynth::kSampleRate).integrated;
    const float down = float(std::pow(10.0, std::min(0.0, kEffectLoudness - lufs) / 20.0));
    return s.Finish(name, kEffectPeak * down);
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
    // The music's cues: the new year opens with a rising call, the last person lost
    // closes the game with a slow fall.
    clips.push_back(Make(SoundNames::NewYearCue, 2.2f, [](SoundSynth& s) {
        const int call[] = {-2, 2, 5, 10};
        for (int i = 0; i < 4; ++i)
            Bell(s, 0.16f * float(i), Note(call[i]), 0.5f, 0.3f + 0.12f * float(i));
        s.AddTone(0.48f, Tone{.freq = Note(-14),
                              .amp = 0.35f,
                              .attack = 0.05f,
                              .decay = 0.8f,
                              .length = 1.7f,
                              .partials = 3});
    }));
    clips.push_back(Make(SoundNames::GameOverCue, 3.2f, [](SoundSynth& s) {
        const int fall[] = {3, 0, -4, -9};
        for (int i = 0; i < 4; ++i)
            s.AddTone(0.42f * float(i), Tone{.freq = Note(fall[i]),
                                             .amp = 0.4f,
                                             .attack = 0.02f,
                                             .decay = 0.5f + 0.25f * float(i),
                                             .length = 1.6f,
                                             .partials = 3});
        s.AddTone(1.26f, Tone{.freq = Note(-33),
                              .amp = 0.45f,
                              .attack = 0.1f,
                              .decay = 1.2f,
                              .length = 1.9f,
                              .partials = 2});
    }));
    return clips;
}

}  // namespace emberdeck
