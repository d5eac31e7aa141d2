#pragma once
// UTF-8 text to UTF-16 little-endian bytes and back. Invalid input bytes become U+FFFD; a byte-order mark
// at the start of UTF-16 input is honoured (little- or big-endian) and dropped.

#include <string>
#include <string_view>

namespace com::quenzar::sdk {

std::string Utf8ToUtf16Le(std::string_view utf8);
std::string Utf16ToUtf8(std::string_view bytes);

}  // namespace com::quenzar::sdk
