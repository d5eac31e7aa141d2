#include "devtools/ConsoleValue.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

namespace devtools {
namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

[[noreturn]] void Unreadable(std::string_view text) {
    throw std::invalid_argument(fmt::format("Input string '{}' was not in a correct format.", text));
}

template <class T>
T ReadWhole(std::string_view text, std::string_view original) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        Unreadable(original);
    }
    return value;
}

// Digit-group commas may stand anywhere in the integral part; they are dropped before reading.
std::string DropGroupSeparators(std::string_view text) {
    const auto integralEnd = text.find_first_of(".eE");
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ',' && (integralEnd == std::string_view::npos || i < integralEnd)) {
            continue;
        }
        result.push_back(text[i]);
    }
    return result;
}

template <class T>
T ReadFraction(std::string_view text, std::string_view original) {
    const std::string plain = DropGroupSeparators(text);
    return ReadWhole<T>(plain, original);
}

std::string EnumText(EnumValue value, const std::vector<EnumMember>& members) {
    for (const auto& member : members) {
        if (member.value == value.value) {
            return member.name;
        }
    }
    return fmt::format("{}", value.value);
}

}  // namespace

bool IsInteger(ValueKind kind) {
    return kind == ValueKind::Int32 || kind == ValueKind::UInt32 || kind == ValueKind::Int64 ||
           kind == ValueKind::UInt64;
}

bool IsFractional(ValueKind kind) {
    return kind == ValueKind::Float || kind == ValueKind::Double || kind == ValueKind::Decimal;
}

ConsoleValue ParseNumber(ValueKind kind, std::string_view text) {
    const std::string_view trimmed = Trim(text);
    switch (kind) {
        case ValueKind::Int32:
            return ReadWhole<std::int32_t>(trimmed, text);
        case ValueKind::UInt32:
            return ReadWhole<std::uint32_t>(trimmed, text);
        case ValueKind::Int64:
            return ReadWhole<std::int64_t>(trimmed, text);
        case ValueKind::UInt64:
            return ReadWhole<std::uint64_t>(trimmed, text);
        case ValueKind::Float:
            return ReadFraction<float>(trimmed, text);
        case ValueKind::Double:
            return ReadFraction<double>(trimmed, text);
        case ValueKind::Decimal:
            return ReadFraction<long double>(trimmed, text);
        default:
            throw std::invalid_argument("not a number type");
    }
}

std::string ValueToText(const ConsoleValue& value, const std::vector<EnumMember>& members) {
    return std::visit(
        [&members](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return "null";
            } else if constexpr (std::is_same_v<T, bool>) {
                return held ? "True" : "False";
            } else if constexpr (std::is_same_v<T, std::string>) {
                return held;
            } else if constexpr (std::is_same_v<T, EnumValue>) {
                return EnumText(held, members);
            } else {
                return fmt::format("{}", held);
            }
        },
        value);
}

}  // namespace devtools
