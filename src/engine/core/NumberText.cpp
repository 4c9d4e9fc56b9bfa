// Numbers to and from text (see NumberText.h).
#include "engine/core/NumberText.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace ember {

namespace {

// Reads numbers with from_chars-style results through the C library, and prints floats with three
// decimals. NumberEnd first decides how much of the input is a number; Convert then hands just
// that piece to strtof or strtod. This keeps out forms that the C functions accept but the scan
// does not, such as leading spaces, a plus sign or hexadecimal: "0x10" reads as 0 and stops at the
// x.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Whether [p, last) starts with word, case aside.
bool StartsWithWord(const char* p, const char* last, const char* word) {
    // word must be lower case, since only the input is folded.
    for (; *word; ++word, ++p)
        if (p == last || Lower(*p) != *word)
            return false;
    return true;
}

// The end of the number from_chars (general format) reads at first, or first when none.
const char* NumberEnd(const char* first, const char* last) {
    const char* p = first;
    if (p != last && *p == '-')
        ++p;
    // Tested before "inf", which would match too and leave "inity" unread.
    if (StartsWithWord(p, last, "infinity"))
        return p + 8;
    if (StartsWithWord(p, last, "inf"))
        return p + 3;
    if (StartsWithWord(p, last, "nan")) {
        const char* q = p + 3;
        if (q != last && *q == '(') {
            const char* r = q + 1;
            while (r != last &&
                   (IsDigit(*r) || (Lower(*r) >= 'a' && Lower(*r) <= 'z') || *r == '_'))
                ++r;
            if (r != last && *r == ')')
                return r + 1;
        }
        // An unclosed bracket is not part of the number: "nan(ab" ends after "nan".
        return q;
    }
    const char* digits = p;
    while (p != last && IsDigit(*p))
        ++p;
    bool any = p != digits;
    if (p != last && *p == '.') {
        const char* frac = ++p;
        while (p != last && IsDigit(*p))
            ++p;
        any = any || p != frac;
    }
    if (!any)
        return first;
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-'))
            ++q;
        const char* exp = q;
        while (q != last && IsDigit(*q))
            ++q;
        // An exponent counts only with digits: "2e+" ends after the 2, while "2e+5" is taken
        // whole.
        if (q != exp)
            p = q;
    }
    return p;
}

template <class T>
std::from_chars_result Convert(const char* first, const char* last, T& value) {
    const char* end = NumberEnd(first, last);
    if (end == first)
        return {first, std::errc::invalid_argument};
    // The C functions need a terminating zero, which the range [first, last) need not have.
    std::string text(first, end);
    // Cleared first because a successful strtod leaves an old ERANGE in place.
    errno = 0;
    char* stop = nullptr;
    T v;
    if constexpr (std::is_same_v<T, float>)
        v = std::strtof(text.c_str(), &stop);
    else
        v = std::strtod(text.c_str(), &stop);
    // The library must use the whole piece; under a locale with a decimal comma it stops at the
    // point, and the call fails instead of returning a cut value.
    if (stop != text.c_str() + text.size())
        return {first, std::errc::invalid_argument};
    if (errno == ERANGE)
        return {end, std::errc::result_out_of_range};  // value is left as it was
    value = v;
    return {end, std::errc()};
}

}  // namespace

std::from_chars_result FromCharsByLibc(const char* first, const char* last, float& value) {
    return Convert(first, last, value);
}

std::from_chars_result FromCharsByLibc(const char* first, const char* last, double& value) {
    return Convert(first, last, value);
}

std::string Fixed3(float v) {
    // The longest finite float needs 44 characters: a sign, 39 digits, the point and 3 decimals.
    char buf[64];
#if defined(__cpp_lib_to_chars) || !defined(__EMSCRIPTEN__)
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 3);
    // to_chars writes no terminating zero, so the string's length comes from end; 2.5 gives
    // "2.500".
    return ec == std::errc() ? std::string(buf, end) : std::string();
#else
    // musl prints the exact binary value rounded, with a point whatever the locale.
    int n = std::snprintf(buf, sizeof buf, "%.3f", double(v));
    return n > 0 && size_t(n) < sizeof buf ? std::string(buf, size_t(n)) : std::string();
#endif
}

}  // namespace ember
