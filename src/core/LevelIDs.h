#pragma once
// Level identifiers. There is one identifier for each pair of game label (43 labels: A to Z, then AA to
// AQ) and variant letter (a to z). Its name is the label followed by the letter ("ACa"), and its value is
// 100 x (label index + 1) + variant index, so "Aa" is 100, "Eb" is 501 and "AQz" is 4325. The names are
// generated, not listed: use LevelId("ACa") in content (checked at compile time), ParseLevelId() for
// outside text and Name() to print one. Label index n belongs to the mini-game whose MiniGameTypes value
// is n; label AQ (42) belongs to none.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace MiniGameSystem {

enum class LevelIDs : int32_t {};

inline constexpr int kGameLabelCount = 43;
inline constexpr int kLevelVariantCount = 26;
inline constexpr int kLevelIdCount = kGameLabelCount * kLevelVariantCount;  // 1118
inline constexpr int32_t kLevelIdLabelStride = 100;

constexpr LevelIDs MakeLevelId(int labelIndex, int variantIndex) {
    return static_cast<LevelIDs>(kLevelIdLabelStride * (labelIndex + 1) + variantIndex);
}
constexpr int LabelIndexOf(LevelIDs id) {
    return static_cast<int32_t>(id) / kLevelIdLabelStride - 1;
}
constexpr int VariantIndexOf(LevelIDs id) {
    return static_cast<int32_t>(id) % kLevelIdLabelStride;
}

// True when the value is one of the 1118 identifiers.
constexpr bool IsLevelId(int32_t value) {
    const int label = value / kLevelIdLabelStride - 1;
    const int variant = value % kLevelIdLabelStride;
    return value >= kLevelIdLabelStride && label < kGameLabelCount && variant < kLevelVariantCount;
}

// Label index of "A".."Z", "AA".."AQ", or -1.
constexpr int GameLabelIndex(std::string_view label) {
    const auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
    if (label.size() == 1 && upper(label[0])) {
        return label[0] - 'A';
    }
    constexpr int kSingleLetterLabels = 26;
    if (label.size() == 2 && label[0] == 'A' && upper(label[1]) &&
        label[1] - 'A' + kSingleLetterLabels < kGameLabelCount) {
        return kSingleLetterLabels + (label[1] - 'A');
    }
    return -1;
}

// The identifier named exactly `name`, or nothing.
constexpr std::optional<LevelIDs> ParseLevelId(std::string_view name) {
    if (name.size() < 2) {
        return std::nullopt;
    }
    const char variant = name.back();
    const int label = GameLabelIndex(name.substr(0, name.size() - 1));
    if (label < 0 || variant < 'a' || variant > 'z') {
        return std::nullopt;
    }
    return MakeLevelId(label, variant - 'a');
}

// Compile-time checked identifier for content tables: LevelId("Eb").
consteval LevelIDs LevelId(std::string_view name) {
    const auto id = ParseLevelId(name);
    if (!id) {
        throw "not a level identifier";
    }
    return *id;
}

std::string GameLabelName(int labelIndex);
std::string Name(LevelIDs id);

// The game label of an identifier's name: the name up to and including its last upper-case letter
// before the variant letter ("ACa" gives "AC").
std::string GameLabelOf(std::string_view levelName);
std::string GameLabelOf(LevelIDs id);

// All 1118 identifiers in declaration order: Aa, Ab ... Az, Ba ... AQz.
std::vector<LevelIDs> AllLevelIds();

}  // namespace MiniGameSystem
