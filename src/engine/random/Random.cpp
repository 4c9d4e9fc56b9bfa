// xoshiro256** seeded through splitmix64, with our own unbiased integer range so a
// seed gives the same game with every standard library.
#include "engine/random/Random.h"

namespace ember {

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::Seed(uint64_t seed) {
    for (uint64_t& s : s_)
        s = SplitMix(seed);
}

uint64_t Random::Next() {
    uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(minInclusive));
    // Reject the top sliver of the 64-bit range that would favour small results.
    uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    uint64_t x;
    do {
        x = Next();
    } while (x >= limit);
    return int(int64_t(minInclusive) + int64_t(x % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    // 24 bits over [0, 1] with both ends reachable.
    float u = float(Next() >> 40) / float((1u << 24) - 1);
    float v = minInclusive + (maxInclusive - minInclusive) * u;
    return v > maxInclusive && maxInclusive >= minInclusive ? maxInclusive : v;
}

float Random::Value01() {
    return float(Next() >> 40) * (1.0f / float(1u << 24));
}

}  // namespace ember
