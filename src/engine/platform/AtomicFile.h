#pragma once
// Writing a file so that a kill or a full disk never leaves it half written, and keeping a damaged one.
//
// The bytes go to a temporary file in the same folder, are flushed to the disk, and the temporary then
// replaces the target in one rename. A reader (or the next start after a kill) sees either the whole old
// file or the whole new one. On failure the target is untouched, the temporary is removed, and the reason
// is returned in `error`.

#include <filesystem>
#include <string>
#include <string_view>

namespace jv {

// Moves a file that cannot be read as what it should be to "<name>.damaged-<n>" (the first free n), so that
// it is kept for whoever wants to recover it while a fresh one takes its place. Returns the new path, or
// empty when the file is absent or cannot be moved.
std::filesystem::path SetDamagedFileAside(const std::filesystem::path& file);
// The first "<name>.damaged-<n>" not yet taken, or empty when all are.
std::filesystem::path FreeDamagedName(const std::filesystem::path& file);

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string* error = nullptr);

}  // namespace jv
