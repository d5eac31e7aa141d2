#pragma once
// Text helpers of the SDK: code-unit mixing for the per-install user identifier, and dotted-version
// comparison.
//
// The mixing functions work on UTF-16 code units (std::u16string), as the identifier algorithm is defined
// on them. Version texts are split at "." and each part read as a decimal 32-bit integer; a part that is
// not one throws std::invalid_argument.

#include <functional>
#include <string>
#include <string_view>

namespace com::quenzar::sdk {

class StringUtilities {
public:
    // Unit i becomes ((source[i] + scrambler[i mod scrambler length]) mod 57) + 65. An empty scrambler
    // leaves the source as it is (there is nothing to mix in, and nothing to divide by).
    static std::u16string ScrambleBy(std::u16string_view source, std::u16string_view scrambler);
    // The source itself when size >= its length (or size is 0); otherwise `size` units into which the
    // rest of the source is blended.
    static std::u16string ShrinkWithBlending(std::u16string_view source, std::size_t size);
    // Units strictly between the bounds go through the mapping; the others stay.
    static std::u16string DoForAllCharsInRange(std::u16string_view source, int lowerBound, int upperBound,
                                               const std::function<char16_t(char16_t)>& mapping);

    static bool IsVersionGreaterThanOrEqual(std::string_view version, std::string_view other);
    static bool IsVersionLessThanOrEqual(std::string_view version, std::string_view other);

    static std::u16string ToUtf16(std::string_view utf8);
    static std::string ToUtf8(std::u16string_view utf16);
};

}  // namespace com::quenzar::sdk
