// How loud a piece of sound is, as a mixing engineer measures it: integrated loudness
// (LUFS: the K-weighted, gated mean of 400 ms blocks), the sample peak and the true peak
// (between samples, read from a 4x oversampled copy), all on interleaved stereo floats.
// The sound tests and the offline renderer's report use it.
#pragma once

#include <cstddef>

namespace ember {

struct Loudness {
    double integrated = -70;   // LUFS; -70 or below is silence
    double samplePeak = -120;  // dBFS
    double truePeak = -120;    // dBFS
};

Loudness MeasureLoudness(const float* stereo, size_t frames, int rate);

}  // namespace ember
