#pragma once
// The key-value preference store as the game data sees it. Every write is kept at once; Flush asks the
// store to make it durable now.

#include <cstdint>
#include <string>
#include <string_view>

namespace MiniGameSystem {

class Preferences {
public:
    virtual ~Preferences() = default;
    virtual int32_t GetInt(std::string_view key, int32_t fallback) = 0;
    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual float GetFloat(std::string_view key, float fallback) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void Flush() = 0;
};

}  // namespace MiniGameSystem
