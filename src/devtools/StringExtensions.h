#pragma once
// Text functions of the developer console.

#include <string>
#include <string_view>

namespace devtools {

// The SHA-256 digest of the UTF-8 bytes of `text`, as 64 lower-case hexadecimal digits.
std::string Sha256(std::string_view text);

}  // namespace devtools
