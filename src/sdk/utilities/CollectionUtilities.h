#pragma once
// Dictionary and array helpers of the SDK, over its insertion-ordered `Dictionary` and over vectors.
//
// DictionaryUtilities keep the source's order. GetSubDictionary with a key given twice throws
// std::invalid_argument, as adding the same key twice does. A merge function that throws passes its
// error to the caller.

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "sdk/core/Value.h"

namespace com::quenzar::sdk {

class DictionaryUtilities {
public:
    enum class ConflictMode { SKIP = 0, OVERWRITE = 1 };
    using Merge = std::function<Value(const Value& incoming, const Value& present)>;
    using KeyedMerge = std::function<Value(const std::string& key, const Value& incoming, const Value& present)>;

    static void AddRange(Dictionary& destination, const Dictionary& source, ConflictMode mode);
    static Dictionary GetSubDictionary(const Dictionary& dictionary, const std::vector<std::string>& keys);
    static Dictionary MergeDictionariesIntoNewOne(const Dictionary& first, const Dictionary& second,
                                                  const Merge& merge);
    static Dictionary MergeDictionariesIntoNewOne(const Dictionary& first, const Dictionary& second,
                                                  const KeyedMerge& merge);
    // "key : value" lines, without a final line break.
    static std::string ToPairedString(const Dictionary& dictionary);
    // The keys joined by commas.
    static std::string LogKeys(const Dictionary& dictionary);
};

class ArrayUtilities {
public:
    // The distinct elements of both, in no promised order.
    template <class T>
    static std::vector<T> MergeDistinctAsNew(const std::vector<T>& first, const std::vector<T>& second) {
        std::vector<T> out;
        for (const auto* list : {&first, &second}) {
            for (const T& element : *list) {
                if (std::find(out.begin(), out.end(), element) == out.end()) {
                    out.push_back(element);
                }
            }
        }
        return out;
    }

    // Computes the merged set into a copy; the caller's array is deliberately left as it was.
    template <class T>
    static void MergeDistinct(const std::vector<T>& array, const std::vector<T>& newValues) {
        std::vector<T> copy = MergeDistinctAsNew(array, newValues);
        (void)copy;
    }
};

// A value shared by reference: every holder of the same wrapper sees `Set`.
template <class T>
class AsRefWrapped {
public:
    AsRefWrapped(T value) : Value(std::move(value)) {}
    operator const T&() const { return Value; }
    void Set(T value) { Value = std::move(value); }
    T Value;
};

}  // namespace com::quenzar::sdk
