// Vector helpers and colour parsing.
#include "engine/core/Math.h"

#include <cstring>

namespace ember {

// Steps a point towards a target and turns hex colour text into floats, with a defined result for
// degenerate input.
Vec3 Vec3::MoveTowards(Vec3 a, Vec3 b, float maxStep) {
    Vec3 d = b - a;
    float len = d.Length();
    if (len <= maxStep || len == 0)
        return b;
    // From (0,0,0) towards (3,4,0) with maxStep 1, len is 5 and the factor 0.2, giving
    // (0.6,0.8,0).
    return a + d * (maxStep / len);
}

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
}  // namespace

Color Color::FromHex(const char* hex) {
    if (!hex || hex[0] != '#')
        return White();
    size_t n = std::strlen(hex + 1);
    if (n != 6 && n != 8)
        return White();
    // Alpha starts at 1, so the six-digit form is opaque.
    float parts[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < n / 2; ++i) {
        int hi = HexDigit(hex[1 + 2 * i]), lo = HexDigit(hex[2 + 2 * i]);
        if (hi < 0 || lo < 0)
            return White();
        // "80" gives 8 * 16 + 0 = 128, so about 0.502.
        parts[i] = float(hi * 16 + lo) / 255.0f;
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace ember
