/*
 * Stateless helpers for random picks, number parsing, digit lookup, letter sequences and vector
 * conversion, with no calls between them.
 */
#include "core/Extensions.h"

#include <charconv>

namespace MiniGameSystem {

// Walks running totals until one exceeds the draw. For weights 1, 0, 3 the sum is 4: draws below 1
// give index 0, the rest give 2. Negative weights count as zero, an empty list gives -1, and a
// list with no positive weight gives an even pick.
int PickRandomIndexWithProbability(const std::vector<float>& weights) {
    if (weights.empty()) {
        return -1;
    }
    float sum = 0.0f;
    for (float w : weights) {
        sum += std::max(w, 0.0f);
    }
    if (sum <= 0.0f) {
        return jv::Random::Range(0, static_cast<int>(weights.size()));
    }
    const float draw = jv::Random::Value() * sum;
    float running = 0.0f;
    int lastWeighted = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        // Skipping keeps negative weights out of the running total and zero-weight indices out of
        // the fallback.
        if (weights[i] <= 0.0f) {
            continue;
        }
        running += weights[i];
        lastWeighted = static_cast<int>(i);
        if (draw < running) {
            return lastWeighted;
        }
    }
    // Rounding can leave the draw at or above the final total: take the last weighted element.
    return lastWeighted;
}

// Unparsable or out-of-range entries are dropped, so positions may not match the input. A numeric
// prefix is enough: "12ab" gives 12.
std::vector<int32_t> ParseStringListValuesToInts(const std::vector<std::string>& values) {
    std::vector<int32_t> parsed;
    for (const std::string& text : values) {
        int32_t value = 0;
        if (!text.empty() && std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc{}) {
            parsed.push_back(value);
        }
    }
    return parsed;
}

std::vector<float> ParseStringListValuesToFloats(const std::vector<std::string>& values) {
    std::vector<float> parsed;
    for (const std::string& text : values) {
        float value = 0.0f;
        if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc{}) {
            parsed.push_back(value);
        }
    }
    return parsed;
}

// Counts from the left, with a minus sign taking a position: for -52, index 0 gives -1 and index 1
// gives 5.
int ReturnNumberAtIndex(int number, int index) {
    const std::string digits = std::to_string(number);
    if (index < 0 || index >= static_cast<int>(digits.size()) || digits[static_cast<size_t>(index)] == '-') {
        return -1;
    }
    return digits[static_cast<size_t>(index)] - '0';
}

int CountOf(std::string_view text, char c) {
    return static_cast<int>(std::count(text.begin(), text.end(), c));
}

// Advances a label of capital letters, carrying from right to left: "AZ" plus 1 becomes "BA". An
// amount of 0 or less returns the text unchanged.
std::string UpperCaseAlphabeticAddition(std::string_view text, int amount) {
    constexpr int kLetters = 26;
    std::string result(text);
    int carry = amount;
    for (int i = static_cast<int>(result.size()) - 1; carry > 0; --i) {
        if (i < 0) {
            // The new leading A itself uses up one carry, so "Z" plus 1 gives "AA" and stops.
            result.insert(result.begin(), 'A');
            --carry;
            i = 0;
            if (carry == 0) {
                break;
            }
        }
        const int offset = result[static_cast<size_t>(i)] - 'A' + carry;
        result[static_cast<size_t>(i)] = static_cast<char>('A' + offset % kLetters);
        carry = offset / kLetters;
    }
    return result;
}

jv::vec3 XY_TO_XZ(jv::vec2 value) {
    return {value.x, 0.0f, value.y};
}

bool ReturnProbabilityResult(float probability) {
    constexpr int kPercent = 100;
    return static_cast<float>(jv::Random::Range(0, kPercent)) <= probability;
}

}  // namespace MiniGameSystem
