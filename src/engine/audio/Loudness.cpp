// Loudness measurement (see Loudness.h).
#include "engine/audio/Loudness.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ember {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double Step(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The K-weighting of loudness meters at any sample rate: a shelf that lifts what the
// head hears louder (about +4 dB above 1.7 kHz), then a high pass below 38 Hz.
Biquad Shelf(int rate) {
    const double f0 = 1681.974450955533, gain = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(kPi * f0 / rate);
    const double vh = std::pow(10.0, gain / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return Biquad{(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0,
                  (vh - vb * k / q + k * k) / a0, 2.0 * (k * k - 1.0) / a0,
                  (1.0 - k / q + k * k) / a0};
}

Biquad HighPass(int rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(kPi * f0 / rate);
    const double a0 = 1.0 + k / q + k * k;
    return Biquad{1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

double Db(double amplitude) {
    return amplitude > 1e-6 ? 20.0 * std::log10(amplitude) : -120.0;
}

// The largest value between samples: each channel upsampled 4x by a windowed sinc.
double TruePeak(const float* stereo, size_t frames) {
    constexpr int kUp = 4, kHalf = 8;  // taps on each side of a sample
    double coef[kUp][2 * kHalf];
    for (int p = 0; p < kUp; ++p)
        for (int k = -kHalf + 1; k <= kHalf; ++k) {
            const double x = double(p) / kUp - k;
            const double sinc = x == 0 ? 1.0 : std::sin(kPi * x) / (kPi * x);
            coef[p][k + kHalf - 1] = sinc * (0.5 + 0.5 * std::cos(kPi * x / kHalf));
        }
    double peak = 0;
    for (int ch = 0; ch < 2; ++ch)
        for (size_t i = 0; i < frames; ++i)
            for (int p = 1; p < kUp; ++p) {  // phase 0 is the sample itself
                double v = 0;
                for (int k = -kHalf + 1; k <= kHalf; ++k) {
                    const long j = long(i) + k;
                    if (j >= 0 && j < long(frames))
                        v += stereo[2 * size_t(j) + size_t(ch)] * coef[p][k + kHalf - 1];
                }
                peak = std::max(peak, std::fabs(v));
            }
    return peak;
}

}  // namespace

Loudness MeasureLoudness(const float* stereo, size_t frames, int rate) {
    Loudness out;
    if (frames == 0 || rate <= 0)
        return out;
    double samplePeak = 0;
    // The K-weighted power of each 100 ms step, both channels summed.
    const size_t step = size_t(rate) / 10;
    std::vector<double> power;
    Biquad shelf[2] = {Shelf(rate), Shelf(rate)}, pass[2] = {HighPass(rate), HighPass(rate)};
    double sum = 0;
    size_t inStep = 0;
    for (size_t i = 0; i < frames; ++i) {
        for (int ch = 0; ch < 2; ++ch) {
            const double x = stereo[2 * i + size_t(ch)];
            samplePeak = std::max(samplePeak, std::fabs(x));
            const double z = pass[ch].Step(shelf[ch].Step(x));
            sum += z * z;
        }
        if (++inStep == step) {
            power.push_back(sum / double(step));
            sum = 0;
            inStep = 0;
        }
    }
    // Blocks of 400 ms every 100 ms; the absolute gate drops silence, the relative one
    // what lies 10 LU under the rest.
    std::vector<double> blocks;
    for (size_t i = 0; i + 4 <= power.size(); ++i)
        blocks.push_back((power[i] + power[i + 1] + power[i + 2] + power[i + 3]) / 4);
    auto lufs = [](double p) { return p > 0 ? -0.691 + 10.0 * std::log10(p) : -120.0; };
    auto gatedMean = [&](double gate) {
        double total = 0;
        size_t n = 0;
        for (double b : blocks)
            if (lufs(b) > gate) {
                total += b;
                ++n;
            }
        return n ? total / double(n) : 0.0;
    };
    const double ungated = gatedMean(-70);
    if (ungated > 0) {
        const double relative = gatedMean(lufs(ungated) - 10);
        out.integrated = std::max(-70.0, lufs(relative > 0 ? relative : ungated));
    }
    out.samplePeak = Db(samplePeak);
    out.truePeak = Db(std::max(samplePeak, TruePeak(stereo, frames)));
    return out;
}

}  // namespace ember
