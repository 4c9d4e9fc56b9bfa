// A seeded generator. Uniform integers in a half-open range use our own
// algorithm, so one seed replays the same game with every standard library.
#pragma once

#include <cstdint>

namespace ember {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint64_t Next();                                // 64 random bits
    int Range(int minInclusive, int maxExclusive);  // min when the range is empty
    float Range(float minInclusive, float maxInclusive);
    float Value01();  // [0, 1)

private:
    uint64_t s_[4];
};

}  // namespace ember
