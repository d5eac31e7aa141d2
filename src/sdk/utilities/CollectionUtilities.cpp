/*
 * Helpers that combine, filter and print dictionaries. AddRange changes its destination in place,
 * while the merge and subset functions build a new dictionary and leave their inputs alone.
 */
#include "sdk/utilities/CollectionUtilities.h"

#include <stdexcept>

namespace com::quenzar::sdk {

void DictionaryUtilities::AddRange(Dictionary& destination, const Dictionary& source, ConflictMode mode) {
    for (const auto& [key, value] : source) {
        // In any mode but OVERWRITE a key already present keeps its value.
        if (!destination.Contains(key)) {
            destination.Add(key, value);
        } else if (mode == ConflictMode::OVERWRITE) {
            destination.Set(key, value);
        }
    }
}

Dictionary DictionaryUtilities::GetSubDictionary(const Dictionary& dictionary, const std::vector<std::string>& keys) {
    Dictionary out;
    for (const std::string& key : keys) {
        // Keys missing from the source are left out, so the result may be smaller than the list.
        if (const Value* value = dictionary.Find(key)) {
            out.Add(key, *value);
        }
    }
    return out;
}

Dictionary DictionaryUtilities::MergeDictionariesIntoNewOne(const Dictionary& first, const Dictionary& second,
                                                            const Merge& merge) {
    // Wrapping the function in a KeyedMerge selects the other overload; the reference capture is
    // enough because the wrapper is used only during this call.
    return MergeDictionariesIntoNewOne(
        first, second, KeyedMerge([&merge](const std::string&, const Value& incoming, const Value& present) {
            return merge(incoming, present);
        }));
}

Dictionary DictionaryUtilities::MergeDictionariesIntoNewOne(const Dictionary& first, const Dictionary& second,
                                                            const KeyedMerge& merge) {
    Dictionary out = first;
    for (const auto& [key, value] : second) {
        if (const Value* present = out.Find(key)) {
            // The merge function receives the second dictionary's value first and the first one's
            // after it, which matters when it is not symmetric, as in a subtraction.
            out.Set(key, merge(key, value, *present));
        } else {
            out.Add(key, value);
        }
    }
    return out;
}

std::string DictionaryUtilities::ToPairedString(const Dictionary& dictionary) {
    std::string text;
    for (const auto& [key, value] : dictionary) {
        text += key + " : " + ToText(value) + "\n";
    }
    // Drops the newline after the last pair; an empty dictionary gives an empty string, on which
    // pop_back would be undefined.
    if (!text.empty()) {
        text.pop_back();
    }
    return text;
}

std::string DictionaryUtilities::LogKeys(const Dictionary& dictionary) {
    std::string text;
    for (const auto& entry : dictionary) {
        text += (text.empty() ? "" : ",") + entry.first;
    }
    return text;
}

}  // namespace com::quenzar::sdk
