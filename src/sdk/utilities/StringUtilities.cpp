/*
 * Mixes UTF-16 code units by modular addition and compares dotted versions part by part.
 * ScrambleBy and ShrinkWithBlending both go through Mix, so a unit they mix ends between 65 and
 * 121. The two comparisons parse both texts first and let the number of parts decide only when the
 * shared parts are equal. The conversions carry UTF-16 as a byte string with the low byte first.
 * Nothing here keeps state between calls.
 */
#include "sdk/utilities/StringUtilities.h"

#include <charconv>
#include <stdexcept>
#include <vector>

#include "sdk/data/Utf16.h"

namespace com::quenzar::sdk {
namespace {

constexpr int kMixModulus = 57;
constexpr int kMixBase = 65;

// The sum is made in int, so two large units cannot wrap at 16 bits. Example: "0" (48) and "a"
// (97) give 145, 145 mod 57 is 31, and 31 + 65 is 96.
char16_t Mix(char16_t a, char16_t b) {
    return static_cast<char16_t>((static_cast<int>(a) + static_cast<int>(b)) % kMixModulus + kMixBase);
}

std::vector<int> VersionParts(std::string_view version) {
    std::vector<int> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = version.find('.', start);
        // At the last part the count is npos, which substr cuts to the end of the text.
        const std::string_view part = version.substr(start, dot == std::string_view::npos ? dot : dot - start);
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars stops at the first non-digit without an error, so "3b" is caught by the end
        // test; an empty part, as in "1..2", fails too.
        if (error != std::errc() || end != part.data() + part.size() || part.empty()) {
            throw std::invalid_argument("Version part is not a whole number: \"" + std::string(part) + "\"");
        }
        parts.push_back(value);
        if (dot == std::string_view::npos) {
            return parts;
        }
        start = dot + 1;
    }
}

// -1, 0 or 1 over the parts both versions have.
int CompareShared(const std::vector<int>& a, const std::vector<int>& b) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] != b[i]) {
            return a[i] > b[i] ? 1 : -1;
        }
    }
    return 0;
}

}  // namespace

std::u16string StringUtilities::ScrambleBy(std::u16string_view source, std::u16string_view scrambler) {
    std::u16string out(source);
    if (scrambler.empty()) {
        return out;
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = Mix(source[i], scrambler[i % scrambler.size()]);
    }
    return out;
}

std::u16string StringUtilities::ShrinkWithBlending(std::u16string_view source, std::size_t size) {
    if (size == 0 || size >= source.size()) {
        return std::u16string(source);
    }
    std::u16string out(source.substr(0, size));
    // Excess units wrap round: with size 3 and 5 units, unit 3 goes into 0 and unit 4 into 1,
    // while unit 2 stays as it was.
    for (std::size_t i = size; i < source.size(); ++i) {
        out[i % size] = Mix(out[i % size], source[i]);
    }
    return out;
}

std::u16string StringUtilities::DoForAllCharsInRange(std::u16string_view source, int lowerBound, int upperBound,
                                                     const std::function<char16_t(char16_t)>& mapping) {
    std::u16string out(source);
    for (char16_t& unit : out) {
        if (unit > lowerBound && unit < upperBound) {
            unit = mapping(unit);
        }
    }
    return out;
}

bool StringUtilities::IsVersionGreaterThanOrEqual(std::string_view version, std::string_view other) {
    const std::vector<int> mine = VersionParts(version);
    const std::vector<int> theirs = VersionParts(other);
    const int shared = CompareShared(mine, theirs);
    // With equal shared parts the longer version is the greater: "1.2" against "1.2.0" is false
    // here and true in IsVersionLessThanOrEqual.
    return shared != 0 ? shared > 0 : mine.size() >= theirs.size();
}

bool StringUtilities::IsVersionLessThanOrEqual(std::string_view version, std::string_view other) {
    const std::vector<int> mine = VersionParts(version);
    const std::vector<int> theirs = VersionParts(other);
    const int shared = CompareShared(mine, theirs);
    return shared != 0 ? shared < 0 : mine.size() <= theirs.size();
}

std::u16string StringUtilities::ToUtf16(std::string_view utf8) {
    const std::string bytes = Utf8ToUtf16Le(utf8);
    std::u16string out;
    out.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // Without the unsigned cast a byte from 0x80 up could be negative and spoil the high bits
        // of the unit.
        const auto low = static_cast<unsigned char>(bytes[i]);
        const auto high = static_cast<unsigned char>(bytes[i + 1]);
        out.push_back(static_cast<char16_t>(low | (high << 8)));
    }
    return out;
}

std::string StringUtilities::ToUtf8(std::u16string_view utf16) {
    std::string bytes;
    bytes.reserve(utf16.size() * 2);
    for (char16_t unit : utf16) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return Utf16ToUtf8(bytes);
}

}  // namespace com::quenzar::sdk
