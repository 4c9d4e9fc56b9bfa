// UTF-8 to code points and back, forgiving: a broken byte becomes U+FFFD so a
// damaged text still draws instead of stopping the frame.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

std::u32string DecodeUtf8(std::string_view s);
std::string EncodeUtf8(std::u32string_view s);
void AppendUtf8(std::string& out, char32_t c);

}  // namespace ember
