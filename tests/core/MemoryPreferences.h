/*
 * Keeps all values in one map, whose variant remembers the type each key was last written with.
 * Reads go straight to that map, so a value is visible at once, without a flush.
 */
#pragma once
// An in-memory preference store for tests; counts flushes.

#include <map>
#include <string>
#include <variant>

#include "core/Preferences.h"

class MemoryPreferences : public MiniGameSystem::Preferences {
public:
    // A key stored with another type counts as absent: after SetFloat on a key, GetInt returns the
    // fallback and converts nothing. The other getters follow the same rule.
    int32_t GetInt(std::string_view key, int32_t fallback) override {
        const auto found = values.find(std::string(key));
        return found != values.end() && std::holds_alternative<int32_t>(found->second)
                   ? std::get<int32_t>(found->second)
                   : fallback;
    }
    // Replaces both the value and its type, so an earlier float or string under this key is gone.
    void SetInt(std::string_view key, int32_t value) override { values[std::string(key)] = value; }
    float GetFloat(std::string_view key, float fallback) override {
        const auto found = values.find(std::string(key));
        return found != values.end() && std::holds_alternative<float>(found->second) ? std::get<float>(found->second)
                                                                                     : fallback;
    }
    void SetFloat(std::string_view key, float value) override { values[std::string(key)] = value; }
    std::string GetString(std::string_view key, std::string_view fallback) override {
        const auto found = values.find(std::string(key));
        return found != values.end() && std::holds_alternative<std::string>(found->second)
                   ? std::get<std::string>(found->second)
                   : std::string(fallback);
    }
    void SetString(std::string_view key, std::string_view value) override {
        values[std::string(key)] = std::string(value);
    }
    bool HasKey(std::string_view key) override { return values.contains(std::string(key)); }
    void DeleteKey(std::string_view key) override { values.erase(std::string(key)); }
    // Nothing has to be written; the count lets a test check that its code asked for a flush.
    void Flush() override { ++flushes; }

    std::map<std::string, std::variant<int32_t, float, std::string>> values;
    int flushes = 0;
};
