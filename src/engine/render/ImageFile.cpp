/*
 * Checks an RGBA buffer against its picture size and hands it to stb_image_write, whose
 * implementation is compiled privately into this unit.
 */
#include "engine/render/ImageFile.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace jv {

bool WritePng(const std::string& path, glm::ivec2 size, const std::vector<std::uint8_t>& rgba) {
    const auto expected = static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4;
    if (size.x <= 0 || size.y <= 0 || rgba.size() != expected) {
        return false;
    }
    // Rows are packed without padding, so the stride is four bytes per pixel: 400 for a width of
    // 100.
    return stbi_write_png(path.c_str(), size.x, size.y, 4, rgba.data(), size.x * 4) != 0;
}

}  // namespace jv
