#pragma once
// Writing a file so that a kill or a full disk never leaves it half written.
//
// The bytes go to a temporary file in the same folder, are flushed to the disk, and the temporary then
// replaces the target in one rename. A reader (or the next start after a kill) sees either the whole old
// file or the whole new one. On failure the target is untouched, the temporary is removed, and the reason
// is returned in `error`.

#include <filesystem>
#include <string>
#include <string_view>

namespace jv {

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string* error = nullptr);

}  // namespace jv
