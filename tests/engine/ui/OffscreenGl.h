#pragma once
// A GL ES 3 context with no display (SDL's offscreen driver) and a framebuffer to draw into and read back.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace jv::testing {

class OffscreenGl {
public:
    explicit OffscreenGl(glm::ivec2 size);
    ~OffscreenGl();
    bool Ok() const { return _ok; }
    void Clear(glm::vec4 colour);
    // Rows top first, RGBA.
    std::vector<std::uint8_t> Read() const;
    // The same on the window's own framebuffer (framebuffer 0), where the game's frames end.
    void ClearWindow(glm::vec4 colour);
    std::vector<std::uint8_t> ReadWindow() const;
    bool SavePng(const std::string& path) const;
    glm::ivec2 Size() const { return _size; }

private:
    void ClearFramebuffer(unsigned framebuffer, glm::vec4 colour);
    std::vector<std::uint8_t> ReadFramebuffer(unsigned framebuffer) const;

    struct Impl;
    std::unique_ptr<Impl> _impl;
    glm::ivec2 _size;
    bool _ok = false;
};

}  // namespace jv::testing
