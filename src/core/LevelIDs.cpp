/*
 * Computes level names and game labels from the label and variant indexes, so no name table has to
 * be kept in step.
 */
#include "core/LevelIDs.h"

namespace MiniGameSystem {

std::string GameLabelName(int labelIndex) {
    constexpr int kSingleLetterLabels = 26;
    if (labelIndex < 0 || labelIndex >= kGameLabelCount) {
        return {};
    }
    if (labelIndex < kSingleLetterLabels) {
        return std::string(1, static_cast<char>('A' + labelIndex));
    }
    // Index 26 gives "AA" and 42, the highest accepted, gives "AQ".
    return std::string{'A', static_cast<char>('A' + labelIndex - kSingleLetterLabels)};
}

std::string Name(LevelIDs id) {
    if (!IsLevelId(static_cast<int32_t>(id))) {
        // A value that is no identifier prints as its number, so 99 gives "99".
        return std::to_string(static_cast<int32_t>(id));
    }
    return GameLabelName(LabelIndexOf(id)) + static_cast<char>('a' + VariantIndexOf(id));
}

// For "ACa" the scan starts at C, leaving out the variant letter, and returns "AC". A name with no
// capital before its last character gives an empty string.
std::string GameLabelOf(std::string_view levelName) {
    // Scan from the second-to-last character backwards for the last upper-case letter.
    for (size_t i = levelName.size(); i-- > 1;) {
        const char c = levelName[i - 1];
        if (c >= 'A' && c <= 'Z') {
            return std::string(levelName.substr(0, i));
        }
    }
    return {};
}

std::string GameLabelOf(LevelIDs id) {
    return GameLabelOf(Name(id));
}

std::vector<LevelIDs> AllLevelIds() {
    std::vector<LevelIDs> ids;
    ids.reserve(kLevelIdCount);
    for (int label = 0; label < kGameLabelCount; ++label) {
        for (int variant = 0; variant < kLevelVariantCount; ++variant) {
            ids.push_back(MakeLevelId(label, variant));
        }
    }
    return ids;
}

}  // namespace MiniGameSystem
