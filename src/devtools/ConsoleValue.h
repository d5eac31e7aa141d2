#pragma once
// The values that console commands take and show, and the text forms they are typed and shown in.
//
// Numbers are read and written in the invariant number format: "." is the decimal point and "," separates
// digit groups, so "2,5" read as a float is 25. An integer text allows an optional sign and surrounding
// blanks, nothing else. A text that does not read as the wanted type throws std::invalid_argument, which the
// console logs as an exception of the button press.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace devtools {

enum class ValueKind { Unsupported, Bool, Int32, UInt32, Int64, UInt64, Float, Double, Decimal, String, Enum };

// An enumeration's value, carried as its underlying number; its members name it.
struct EnumValue {
    std::int64_t value = 0;
    bool operator==(const EnumValue&) const = default;
};

struct EnumMember {
    std::string name;
    std::int64_t value = 0;
};

// std::monostate is "nothing": the argument of an unsupported parameter, or a getter that returned none.
using ConsoleValue = std::variant<std::monostate, bool, std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float,
                                  double, long double, std::string, EnumValue>;

bool IsInteger(ValueKind kind);
bool IsFractional(ValueKind kind);

// Reads a number of the kind from text; throws std::invalid_argument when it does not read as one.
ConsoleValue ParseNumber(ValueKind kind, std::string_view text);

// The value as shown: "True"/"False", numbers in the invariant format, an enumeration's member name,
// "null" for nothing.
std::string ValueToText(const ConsoleValue& value, const std::vector<EnumMember>& members = {});

// Members of an enumeration for a registration, in order of their values.
template <class E>
std::vector<EnumMember> EnumMembers(std::initializer_list<std::pair<std::string_view, E>> members) {
    std::vector<EnumMember> result;
    for (const auto& [name, value] : members) {
        result.push_back({std::string(name), static_cast<std::int64_t>(value)});
    }
    return result;
}

// How a C++ type maps to a console value. Types without a mapping are Unsupported: they get no control,
// and an argument of such a type is value-initialised (the console's "nothing").
template <class T>
struct ValueTraits {
    static constexpr ValueKind Kind = std::is_enum_v<T> ? ValueKind::Enum : ValueKind::Unsupported;
    static ConsoleValue To(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return EnumValue{static_cast<std::int64_t>(value)};
        } else {
            return std::monostate{};
        }
    }
    static T From(const ConsoleValue& value) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(std::get<EnumValue>(value).value);
        } else {
            return T{};
        }
    }
};

template <class T, ValueKind K>
struct PlainValueTraits {
    static constexpr ValueKind Kind = K;
    static ConsoleValue To(const T& value) { return value; }
    static T From(const ConsoleValue& value) { return std::get<T>(value); }
};

template <>
struct ValueTraits<bool> : PlainValueTraits<bool, ValueKind::Bool> {};
template <>
struct ValueTraits<std::int32_t> : PlainValueTraits<std::int32_t, ValueKind::Int32> {};
template <>
struct ValueTraits<std::uint32_t> : PlainValueTraits<std::uint32_t, ValueKind::UInt32> {};
template <>
struct ValueTraits<std::int64_t> : PlainValueTraits<std::int64_t, ValueKind::Int64> {};
template <>
struct ValueTraits<std::uint64_t> : PlainValueTraits<std::uint64_t, ValueKind::UInt64> {};
template <>
struct ValueTraits<float> : PlainValueTraits<float, ValueKind::Float> {};
template <>
struct ValueTraits<double> : PlainValueTraits<double, ValueKind::Double> {};
template <>
struct ValueTraits<long double> : PlainValueTraits<long double, ValueKind::Decimal> {};
template <>
struct ValueTraits<std::string> : PlainValueTraits<std::string, ValueKind::String> {};

// A getter that may return nothing.
template <class T>
struct ValueTraits<std::optional<T>> {
    static constexpr ValueKind Kind = ValueTraits<T>::Kind;
    static ConsoleValue To(const std::optional<T>& value) {
        return value ? ValueTraits<T>::To(*value) : ConsoleValue{};
    }
    static std::optional<T> From(const ConsoleValue& value) {
        if (std::holds_alternative<std::monostate>(value)) {
            return std::nullopt;
        }
        return ValueTraits<T>::From(value);
    }
};

}  // namespace devtools
