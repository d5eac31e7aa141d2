/*
 * Hashes text with OpenSSL's one-shot SHA256 and spells the digest out in hexadecimal.
 */
#include "devtools/StringExtensions.h"

#include <array>

#include <fmt/format.h>
#include <openssl/sha.h>

namespace devtools {

std::string Sha256(std::string_view text) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    std::string hex;
    hex.reserve(2 * digest.size());
    for (unsigned char byte : digest) {
        // The zero padding keeps two digits per byte: 10 gives 0a, not a.
        fmt::format_to(std::back_inserter(hex), "{:02x}", byte);
    }
    return hex;
}

}  // namespace devtools
