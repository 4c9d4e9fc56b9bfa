// Numbers to and from text the same way everywhere: a point for the decimals in every
// locale, and no loss (a float read back is the float written). The save's stack text
// and the table reader rely on it. The standard library's floating to_chars/from_chars
// do this, but the browser build's library (emscripten 3.1.6) has only the integer
// ones; there the C library's exact, locale-free (musl) routines stand in, behind the
// same grammar from_chars accepts.
#pragma once

#include <charconv>
#include <string>
#include <system_error>
#include <type_traits>

namespace ember {

// The grammar check and conversion behind FromChars where the library lacks it.
std::from_chars_result FromCharsByLibc(const char* first, const char* last, float& value);
std::from_chars_result FromCharsByLibc(const char* first, const char* last, double& value);

// Like std::from_chars: the longest number at the start of [first, last) (no leading
// space, no '+'), its end in ptr; errc::invalid_argument when there is none.
template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
    if constexpr (std::is_integral_v<T>) {
        return std::from_chars(first, last, value);
    } else {
#if defined(__cpp_lib_to_chars) || !defined(__EMSCRIPTEN__)
        return std::from_chars(first, last, value);
#else
        return FromCharsByLibc(first, last, value);
#endif
    }
}

// The value with exactly three decimals ("-1.250", "3.000"), rounded as to_chars does.
std::string Fixed3(float v);

}  // namespace ember
