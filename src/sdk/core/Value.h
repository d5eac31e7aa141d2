#pragma once
// The untyped value that the SDK's bus and function binder pass around.
//
// A `Value` is empty or holds exactly one value of any copyable type. Empty is told apart from every real
// value, the empty text included. Texts are always held as std::string (a string literal is converted), so
// receivers ask for `std::string`. Maps that several receivers extend in place travel as `DictionaryPtr`.
// Reading a value as the wrong type throws `BadValueType`.

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace com::quenzar::sdk {

class BadValueType : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Value {
public:
    Value() = default;
    Value(const char* text) : _any(std::string(text)) {}
    Value(std::string_view text) : _any(std::string(text)) {}
    template <class T>
    requires(!std::is_same_v<std::decay_t<T>, Value> && !std::is_same_v<std::decay_t<T>, std::string_view> &&
             !std::is_convertible_v<T, const char*>) Value(T&& value)
        : _any(std::forward<T>(value)) {}

    bool Empty() const { return !_any.has_value(); }
    const std::type_info& Type() const { return _any.type(); }

    template <class T>
    bool Is() const {
        return _any.type() == typeid(T);
    }
    template <class T>
    const T* TryAs() const {
        return std::any_cast<T>(&_any);
    }
    template <class T>
    const T& As() const {
        if (const T* held = TryAs<T>()) {
            return *held;
        }
        throw BadValueType(std::string("value is not a ") + typeid(T).name());
    }

private:
    std::any _any;
};

// An insertion-ordered map from text to value: analytics parameters keep the order they were added in.
class Dictionary {
public:
    using Entry = std::pair<std::string, Value>;

    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    // Throws std::invalid_argument when the key is already present.
    void Add(std::string key, Value value);
    void Set(std::string key, Value value);  // adds or replaces
    bool Remove(std::string_view key);
    std::size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};

using DictionaryPtr = std::shared_ptr<Dictionary>;
using TextArray = std::vector<std::string>;
using IntArray = std::vector<std::int32_t>;

// The analytics event on the bus: (name, parameters) after the fan-out, (name, parameters, options) before.
using AnalyticEvent = std::pair<std::string, DictionaryPtr>;

DictionaryPtr MakeDictionary(std::initializer_list<Dictionary::Entry> entries = {});

// The text form of a value: texts as they are, numbers with the culture-invariant rules (a point, no
// grouping), bools "true"/"false", empty as "". Other types give their type name in brackets.
std::string ToText(const Value& value);

// Number and bool views of a value that holds a number, a bool or a text that spells one. Throw
// BadValueType when the value cannot be read so.
double ToDouble(const Value& value);
std::int64_t ToInt64(const Value& value);
bool ToBool(const Value& value);

}  // namespace com::quenzar::sdk
