/*
 * Implements the ordered map and the conversions that give an untyped value a text, number or bool
 * form. The dictionary is a vector searched from the front, which is what keeps insertion order.
 * The conversions try one held type after another, since TryAs answers just for the exact type
 * held. The number and bool ones throw BadValueType, with ToText's form in the message, when none
 * fits.
 */
#include "sdk/core/Value.h"

#include <fmt/format.h>
#include <charconv>
#include <cmath>

namespace com::quenzar::sdk {

// Compares keys one by one, so the cost grows with the size. The pointer is good until an entry is
// added or removed, since the vector may then move its entries.
const Value* Dictionary::Find(std::string_view key) const {
    for (const auto& entry : _entries) {
        if (entry.first == key) {
            return &entry.second;
        }
    }
    return nullptr;
}

Value* Dictionary::Find(std::string_view key) {
    // Dropping const is allowed here because this overload runs on a non-const dictionary.
    return const_cast<Value*>(static_cast<const Dictionary*>(this)->Find(key));
}

void Dictionary::Add(std::string key, Value value) {
    if (Contains(key)) {
        throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
    }
    _entries.emplace_back(std::move(key), std::move(value));
}

void Dictionary::Set(std::string key, Value value) {
    // Replacing in place keeps the key at its first position; a new key goes to the end.
    if (Value* present = Find(key)) {
        *present = std::move(value);
        return;
    }
    _entries.emplace_back(std::move(key), std::move(value));
}

bool Dictionary::Remove(std::string_view key) {
    return std::erase_if(_entries, [key](const Entry& entry) { return entry.first == key; }) > 0;
}

DictionaryPtr MakeDictionary(std::initializer_list<Dictionary::Entry> entries) {
    auto dictionary = std::make_shared<Dictionary>();
    for (const auto& entry : entries) {
        // A key listed twice keeps its first place and takes the later value, where Add would
        // throw.
        dictionary->Set(entry.first, entry.second);
    }
    return dictionary;
}

namespace {

// Shortest text that reads back as the same number, always with a point and never with an exponent
// for ordinary magnitudes.
std::string DoubleText(double number) {
    // A whole number below 1e15 in size prints as plain digits, 30.0 as "30"; 0.5, infinities and
    // NaN take the general form.
    if (std::isfinite(number) && number == std::floor(number) && std::fabs(number) < 1e15) {
        return fmt::format("{:.0f}", number);
    }
    return fmt::format("{}", number);
}

}  // namespace

std::string ToText(const Value& value) {
    if (value.Empty()) {
        return {};
    }
    if (const auto* text = value.TryAs<std::string>()) {
        return *text;
    }
    if (const auto* flag = value.TryAs<bool>()) {
        return *flag ? "true" : "false";
    }
    if (const auto* f = value.TryAs<float>()) {
        return DoubleText(*f);
    }
    if (const auto* d = value.TryAs<double>()) {
        return DoubleText(*d);
    }
    if (const auto* i = value.TryAs<std::int32_t>()) {
        return fmt::format("{}", *i);
    }
    if (const auto* i = value.TryAs<std::int64_t>()) {
        return fmt::format("{}", *i);
    }
    if (const auto* u = value.TryAs<std::uint32_t>()) {
        return fmt::format("{}", *u);
    }
    if (const auto* u = value.TryAs<std::uint64_t>()) {
        return fmt::format("{}", *u);
    }
    if (const auto* s = value.TryAs<std::int16_t>()) {
        return fmt::format("{}", *s);
    }
    if (const auto* c = value.TryAs<std::int8_t>()) {
        return fmt::format("{}", static_cast<int>(*c));
    }
    return std::string("[") + value.Type().name() + "]";
}

double ToDouble(const Value& value) {
    if (const auto* d = value.TryAs<double>()) {
        return *d;
    }
    if (const auto* f = value.TryAs<float>()) {
        return *f;
    }
    if (const auto* i = value.TryAs<std::int32_t>()) {
        return *i;
    }
    if (const auto* l = value.TryAs<std::int64_t>()) {
        return static_cast<double>(*l);
    }
    if (const auto* b = value.TryAs<bool>()) {
        return *b ? 1.0 : 0.0;
    }
    if (const auto* text = value.TryAs<std::string>()) {
        double number = 0;
        const auto* end = text->data() + text->size();
        auto [ptr, error] = std::from_chars(text->data(), end, number);
        // The whole text must be used up: "12abc" stops at the a and is refused, as are an empty
        // text and one with a leading space.
        if (error == std::errc() && ptr == end && !text->empty()) {
            return number;
        }
    }
    throw BadValueType("value is not a number: " + ToText(value));
}

std::int64_t ToInt64(const Value& value) {
    if (const auto* l = value.TryAs<std::int64_t>()) {
        return *l;
    }
    if (const auto* i = value.TryAs<std::int32_t>()) {
        return *i;
    }
    if (const auto* text = value.TryAs<std::string>()) {
        std::int64_t number = 0;
        const auto* end = text->data() + text->size();
        auto [ptr, error] = std::from_chars(text->data(), end, number);
        if (error == std::errc() && ptr == end && !text->empty()) {
            return number;
        }
    }
    if (value.Is<double>() || value.Is<float>()) {
        const double number = ToDouble(value);
        // 30.0 gives 30 and 30.5 is refused. The bound lies just under 2^63, about 9.22e18, so the
        // cast cannot overflow; NaN fails the first test and infinity the second.
        if (number == std::floor(number) && std::fabs(number) < 9.2e18) {
            return static_cast<std::int64_t>(number);
        }
    }
    if (const auto* b = value.TryAs<bool>()) {
        return *b ? 1 : 0;
    }
    throw BadValueType("value is not a whole number: " + ToText(value));
}

// Three spellings of each word are accepted; "1", "tRue" and held numbers throw.
bool ToBool(const Value& value) {
    if (const auto* b = value.TryAs<bool>()) {
        return *b;
    }
    if (const auto* text = value.TryAs<std::string>()) {
        if (*text == "true" || *text == "True" || *text == "TRUE") {
            return true;
        }
        if (*text == "false" || *text == "False" || *text == "FALSE") {
            return false;
        }
    }
    throw BadValueType("value is not a bool: " + ToText(value));
}

}  // namespace com::quenzar::sdk
