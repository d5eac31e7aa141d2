/*
 * Converts text between UTF-8 and UTF-16 bytes, one code point at a time. Both directions put
 * U+FFFD in place of what they cannot decode and carry on, so neither reports failure, and empty
 * input gives empty output.
 */
#include "sdk/data/Utf16.h"

#include "engine/base/Utf8.h"

#include <cstdint>

namespace com::quenzar::sdk {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Reads one code point at `at`, moving `at` past it.
char32_t NextCodePoint(std::string_view utf8, std::size_t& at) {
    // The lead byte is consumed before it is judged, so each call moves on by at least one byte
    // and the caller's loop ends even on bad input.
    const auto lead = static_cast<unsigned char>(utf8[at++]);
    int extra = 0;
    char32_t code = 0;
    if (lead < 0x80) {
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        code = lead & 0x07;
    } else {
        return kReplacement;
    }
    for (int i = 0; i < extra; ++i) {
        // The byte that breaks a sequence is not consumed but becomes the next lead: E2 41 reads
        // as U+FFFD, then "A".
        if (at >= utf8.size() || (static_cast<unsigned char>(utf8[at]) & 0xC0) != 0x80) {
            return kReplacement;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x02, 0x82, 0x20AC.
        code = (code << 6) | (static_cast<unsigned char>(utf8[at++]) & 0x3F);
    }
    return code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ? kReplacement : code;
}

void PutUnit(std::string& out, std::uint16_t unit) {
    out += static_cast<char>(unit & 0xFF);
    out += static_cast<char>(unit >> 8);
}

}  // namespace

std::string Utf8ToUtf16Le(std::string_view utf8) {
    std::string out;
    // Two bytes out per byte in is the upper bound; four-byte sequences become exactly four bytes.
    out.reserve(utf8.size() * 2);
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t code = NextCodePoint(utf8, at);
        if (code >= 0x10000) {
            // U+1F600 leaves offset 0xF600, which gives the pair D83D DE00.
            const char32_t offset = code - 0x10000;
            PutUnit(out, static_cast<std::uint16_t>(0xD800 + (offset >> 10)));
            PutUnit(out, static_cast<std::uint16_t>(0xDC00 + (offset & 0x3FF)));
        } else {
            PutUnit(out, static_cast<std::uint16_t>(code));
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::string_view bytes) {
    bool bigEndian = false;
    std::size_t at = 0;
    if (bytes.size() >= 2) {
        const auto b0 = static_cast<unsigned char>(bytes[0]);
        const auto b1 = static_cast<unsigned char>(bytes[1]);
        if (b0 == 0xFF && b1 == 0xFE) {
            at = 2;
        } else if (b0 == 0xFE && b1 == 0xFF) {
            at = 2;
            bigEndian = true;
        }
    }
    auto unitAt = [&](std::size_t i) -> std::uint16_t {
        const auto lo = static_cast<unsigned char>(bytes[bigEndian ? i + 1 : i]);
        const auto hi = static_cast<unsigned char>(bytes[bigEndian ? i : i + 1]);
        return static_cast<std::uint16_t>(lo | (hi << 8));
    };
    std::string out;
    // An odd last byte is dropped.
    for (; at + 1 < bytes.size(); at += 2) {
        const std::uint16_t unit = unitAt(at);
        // A high surrogate without a low one after it is replaced alone; the next unit is then
        // read on its own.
        if (unit >= 0xD800 && unit <= 0xDBFF && at + 3 < bytes.size()) {
            const std::uint16_t low = unitAt(at + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                jv::AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (low - 0xDC00));
                at += 2;
                continue;
            }
        }
        jv::AppendUtf8(out, unit >= 0xD800 && unit <= 0xDFFF ? kReplacement : unit);
    }
    return out;
}

}  // namespace com::quenzar::sdk
