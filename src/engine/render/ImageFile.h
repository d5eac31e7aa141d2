#pragma once
// Writes RGBA pictures (rows top first) to PNG files.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace jv {

// False when the size does not match the pixels or the file cannot be written.
bool WritePng(const std::string& path, glm::ivec2 size, const std::vector<std::uint8_t>& rgba);

}  // namespace jv
