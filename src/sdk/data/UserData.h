#pragma once
// The SDK's persistent store of named values, kept in "playerData.bin" in the data folder.
//
// Contract:
// - Save changes only memory and runs the key's altering callbacks; all saves of one frame are written by
//   one write at the end of that frame ("Unity_OnLateUpdate"). Losing focus or being paused writes at once
//   and waits until the file is on disk.
// - The file is one JSON object, UTF-16 little-endian without a byte-order mark, written whole. One writer
//   thread writes a snapshot taken on the main thread, through a temporary file and a rename, so the file
//   is always either the previous whole store or the new one. A newer snapshot replaces one not yet
//   written.
// - A file that does not parse as a JSON object is moved aside ("playerData.bin.damaged-<n>") and the store
//   starts empty.
// - After DeleteUserData nothing writes the file again in this run.
//
// Values read back from the file: whole numbers as 64-bit integers, other numbers as doubles, texts,
// bools, null as empty, arrays and objects as nlohmann::json. Loads convert to the type asked for.
// Main thread, except the writer.

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "sdk/core/QuenzarSDK.h"

namespace com::quenzar::sdk {

class UserData {
public:
    static constexpr std::string_view FileName = "playerData.bin";

    // Start-up hook (after the code is loaded): reads the file and subscribes the write triggers.
    static void Init();

    static void Save(std::string_view key, Value value);

    // The default when the key is absent; otherwise the value converted to T (bool, 8- to 64-bit
    // integers, float, double, std::string, or any type the JSON reader can build from an array or
    // object). A value that cannot be converted (only a file edited or damaged outside the game holds one)
    // reads as the default and is logged, and the file as it was read is kept as a ".damaged-<n>" copy once,
    // before the next write replaces the value.
    template <class T>
    static T Load(std::string_view key, T defaultValue) {
        const Value stored = Stored(key);
        if (stored.Empty() && !HasKey(key)) {
            return defaultValue;
        }
        try {
            return Convert<T>(stored);
        } catch (const BadValueType& wrongType) {
            ReportWrongType(key, wrongType.what());
            return defaultValue;
        }
    }
    static std::string Load(std::string_view key, const char* defaultValue) {
        return Load<std::string>(key, defaultValue);
    }
    // An empty stored value reads as 0; one of another type, as Load.
    static double LoadDouble(std::string_view key, double defaultValue);
    // Throws MissingKeyError for an absent key.
    static Value Load(std::string_view key);
    // Imports the key from the preference store once per run: reads it there with the default, saves it
    // here, returns it.
    static std::int32_t LoadIntFromPreferences(std::string_view key, std::int32_t defaultValue);
    static float LoadFloatFromPreferences(std::string_view key, float defaultValue);
    static std::string LoadStringFromPreferences(std::string_view key, std::string_view defaultValue);

    static bool HasKey(std::string_view key);

    static void AddAlteringCallback(std::string_view key, DataCallback callback);
    static void RemoveAlteringCallback(std::string_view key, const DataCallback& callback);

    static void ForceSyncSaveData();

    // Deletes the file, clears the whole preference store and asks the application to quit. Reached by
    // the developer console.
    static void DeleteUserData();

    // The file's path, and how many times it has been written in this run.
    static std::filesystem::path FilePath();
    static int WriteCount();
    // Waits until every write started so far has finished.
    static void WaitForWriter();
    // Waits for the writer and forgets the store, so that Init reads the file again: for tests.
    static void ShutdownForTests();

    template <class T>
    static T Convert(const Value& value);

private:
    static Value Stored(std::string_view key);
    static void ReportWrongType(std::string_view key, const std::string& why);
    static void SaveIfUpdated();
    static void ForceSave();
    static void StartWrite();
};

template <class T>
T UserData::Convert(const Value& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return ToBool(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return ToText(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(ToDouble(value));
    } else if constexpr (std::is_integral_v<T>) {
        const std::int64_t whole = ToInt64(value);
        if (whole < std::numeric_limits<T>::min() || whole > std::numeric_limits<T>::max()) {
            throw BadValueType("Value was either too large or too small for the type asked for.");
        }
        return static_cast<T>(whole);
    } else {
        if (const auto* json = value.TryAs<nlohmann::json>()) {
            return json->get<T>();
        }
        return value.As<T>();
    }
}

}  // namespace com::quenzar::sdk
