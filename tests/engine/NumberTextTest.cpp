// Numbers to and from text: the C library's stand-in for the floating from_chars (the
// browser build's) must read exactly what from_chars reads, and stop where it stops.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/NumberText.h"

using namespace ember;

namespace {

// Feeds one text to std::from_chars and to FromCharsByLibc and demands the same error code, the
// same stop offset and, when both succeed, the same value. One test drives this from a table of
// odd spellings, for float and for double. The other writes numbers with Fixed3 and sends the text
// back through both readers.
template <class T>
void ExpectSameAsFromChars(const std::string& text) {
    // Starting from -7 instead of 0 exposes a reader that reports success on "0" but stores
    // nothing.
    T want = T(-7), got = T(-7);
    auto a = std::from_chars(text.data(), text.data() + text.size(), want);
    auto b = FromCharsByLibc(text.data(), text.data() + text.size(), got);
    EXPECT_EQ(int(a.ec), int(b.ec)) << '"' << text << '"';
    EXPECT_EQ(a.ptr - text.data(), b.ptr - text.data()) << '"' << text << '"';
    if (a.ec == std::errc() && b.ec == std::errc()) {
        // NaN differs from itself and may carry other bits, so being NaN is enough; the byte
        // compare below tells -0 from 0, which == would not.
        if (std::isnan(want))
            EXPECT_TRUE(std::isnan(got)) << text;
        else
            EXPECT_EQ(std::memcmp(&want, &got, sizeof want), 0) << '"' << text << '"';
    }
}

TEST(NumberText, LibcReadsWhatFromCharsReads) {
    const char* cases[] = {
        "0",
        "-0",
        "1.5",
        "-2.250",
        "3.",
        ".5",
        "-.5",
        "0.1",
        "0.3",
        "1e3",
        "1E-3",
        "2.5e+2",
        "1e",
        "1e+",
        "12abc",
        "1.2.3",
        "  1",
        "+1",
        "-",
        ".",
        "",
        "abc",
        "inf",
        "-INF",
        "infinity",
        "infinit",
        "nan",
        "NaN(123)",
        "nan(",
        "3.4028235e38",
        "123456789.123456789",
        "0.000001",
        "-4.125,0.5",
        "7 8",
        "0x10",
        "1e400",
        "1e-400",
    };
    for (const char* c : cases) {
        ExpectSameAsFromChars<float>(c);
        ExpectSameAsFromChars<double>(c);
    }
}

// Every float with three decimals in a save's range reads back to the same float.
TEST(NumberText, Fixed3RoundTripsThroughTheLibcReader) {
    // Rounding at the third decimal: -7.9996 carries into the whole part as -8.000, and -0.0004
    // rounds to zero but keeps its sign.
    struct Case {
        float v;
        const char* text;
    } cases[] = {{0.f, "0.000"},      {1.5f, "1.500"},      {-2.25f, "-2.250"},
                 {0.0005f, "0.001"},  {-0.0004f, "-0.000"}, {1234.5678f, "1234.568"},
                 {3.14159f, "3.142"}, {-7.9996f, "-8.000"}, {100.f, "100.000"}};
    for (const Case& c : cases)
        EXPECT_EQ(Fixed3(c.v), c.text) << c.v;
    // Steps of 0.007 run from -40 to 39.996 and vary all three decimals.
    for (int i = -40000; i <= 40000; i += 7) {
        const std::string text = Fixed3(float(i) / 1000.f);
        float a = 0, b = 0;
        std::from_chars(text.data(), text.data() + text.size(), a);
        FromCharsByLibc(text.data(), text.data() + text.size(), b);
        ASSERT_EQ(a, b) << text;
        ASSERT_EQ(Fixed3(b), text);
    }
}

}  // namespace
