#pragma once
// List, string and number utilities used across the game. Random picks draw from jv::Random, so a seeded
// run repeats them.
//
// PickRandom on an empty list logs "PickRandom() --> There is no item in the list!" and returns T{}.
// With a weight function the index is drawn by weight: never past the end, and never an element of
// weight 0 unless every weight is 0 (then uniformly). Negative weights count as 0.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/math/Space.h"

namespace MiniGameSystem {

// Draws an index of `weights` by weight (see above); -1 for an empty list.
int PickRandomIndexWithProbability(const std::vector<float>& weights);

template <class T>
void DoForAll(std::vector<T>& list, const std::function<void(T&)>& action) {
    for (T& element : list) {
        action(element);
    }
}

template <class T>
T PickRandom(std::vector<T>& list, bool shouldItemBeRemoved = false,
             const std::function<float(const T&)>& weight = nullptr) {
    if (list.empty()) {
        jv::Log::Error("PickRandom() --> There is no item in the list!");
        return T{};
    }
    int index = 0;
    if (weight) {
        std::vector<float> weights;
        weights.reserve(list.size());
        for (const T& element : list) {
            weights.push_back(weight(element));
        }
        index = PickRandomIndexWithProbability(weights);
    } else {
        index = jv::Random::Range(0, static_cast<int>(list.size()));
    }
    T picked = list[static_cast<size_t>(index)];
    if (shouldItemBeRemoved) {
        list.erase(list.begin() + index);
    }
    return picked;
}

// Draws from `working` without repeats, refilling it from `full` (less `excluded`) when empty.
template <class T>
T PickRandomNoRepeat(const std::vector<T>& full, std::vector<T>& working, const std::vector<T>& excluded) {
    if (working.empty()) {
        working = full;
        std::erase_if(working,
                      [&](const T& e) { return std::find(excluded.begin(), excluded.end(), e) != excluded.end(); });
    }
    return PickRandom(working, true);
}

// `count` distinct elements in random order (fewer when the list is shorter).
template <class T>
std::vector<T> GetRandomElements(const std::vector<T>& sequence, int count) {
    std::vector<T> shuffled = sequence;
    for (size_t i = shuffled.size(); i > 1; --i) {
        const int j = jv::Random::Range(0, static_cast<int>(i));
        std::swap(shuffled[i - 1], shuffled[static_cast<size_t>(j)]);
    }
    shuffled.resize(std::min(shuffled.size(), static_cast<size_t>(std::max(count, 0))));
    return shuffled;
}

std::vector<int32_t> ParseStringListValuesToInts(const std::vector<std::string>& values);
std::vector<float> ParseStringListValuesToFloats(const std::vector<std::string>& values);
// The decimal digit at `index` of the number's decimal text; -1 when there is none.
int ReturnNumberAtIndex(int number, int index);
int CountOf(std::string_view text, char c);
// Counts in the letters A to Z like spreadsheet columns: "Z" + 1 gives "AA", "AZ" + 1 gives "BA".
std::string UpperCaseAlphabeticAddition(std::string_view text, int amount);
jv::vec3 XY_TO_XZ(jv::vec2 value);
// True with `probability` percent chance.
bool ReturnProbabilityResult(float probability);

}  // namespace MiniGameSystem
