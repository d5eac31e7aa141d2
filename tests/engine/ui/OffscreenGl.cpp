/*
 * Opens a hidden SDL window with a GL ES context and gives it an RGBA8 framebuffer of its own, so
 * that tests can draw and compare pixels. The constructor stops at the first step that fails and
 * leaves _ok false, so callers check Ok() before drawing. Clearing and reading share two private
 * functions that take the framebuffer, where 0 is the window's. Both leave that framebuffer bound,
 * so the last one cleared or read is where later drawing lands unless something else is bound.
 */
#include "OffscreenGl.h"

#include <GLES3/gl3.h>

#include <SDL.h>
#include <stb_image_write.h>
#include <algorithm>

#include "engine/base/ContextSerial.h"
#include "engine/platform/Display.h"

namespace jv::testing {

// Null handles mark the steps the constructor did not reach, and the destructor tests them.
struct OffscreenGl::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    GLuint framebuffer = 0;
    GLuint colour = 0;
};

OffscreenGl::OffscreenGl(glm::ivec2 size) : _impl(std::make_unique<Impl>()), _size(size) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return;
    }
    // Comes before the window, since SDL applies GL attributes when it creates the window.
    jv::RequestEsContext();
    _impl->window = SDL_CreateWindow("ui", 0, 0, size.x, size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!_impl->window) {
        return;
    }
    _impl->context = SDL_GL_CreateContext(_impl->window);
    if (!_impl->context) {
        return;
    }
    SDL_GL_MakeCurrent(_impl->window, _impl->context);
    jv::SetCurrentContextSerial(jv::NewContextSerial());
    glGenRenderbuffers(1, &_impl->colour);
    glBindRenderbuffer(GL_RENDERBUFFER, _impl->colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glGenFramebuffers(1, &_impl->framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _impl->framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _impl->colour);
    _ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

// Undoes the constructor backwards: GL objects go while their context is current, then the
// context, then its window.
OffscreenGl::~OffscreenGl() {
    if (_impl->context) {
        glDeleteFramebuffers(1, &_impl->framebuffer);
        glDeleteRenderbuffers(1, &_impl->colour);
        SDL_GL_MakeCurrent(_impl->window, nullptr);
        jv::SetCurrentContextSerial(0);
        SDL_GL_DeleteContext(_impl->context);
    }
    if (_impl->window) {
        SDL_DestroyWindow(_impl->window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void OffscreenGl::Clear(glm::vec4 colour) {
    ClearFramebuffer(_impl->framebuffer, colour);
}

std::vector<std::uint8_t> OffscreenGl::Read() const {
    return ReadFramebuffer(_impl->framebuffer);
}

void OffscreenGl::ClearWindow(glm::vec4 colour) {
    ClearFramebuffer(0, colour);
}

std::vector<std::uint8_t> OffscreenGl::ReadWindow() const {
    return ReadFramebuffer(0);
}

void OffscreenGl::ClearFramebuffer(unsigned framebuffer, glm::vec4 colour) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, _size.x, _size.y);
    glClearColor(colour.r, colour.g, colour.b, colour.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

std::vector<std::uint8_t> OffscreenGl::ReadFramebuffer(unsigned framebuffer) const {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(_size.x) * _size.y * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows run bottom first.
    std::vector<std::uint8_t> flipped(pixels.size());
    // Four bytes a pixel keep rows free of padding under GL's default pack alignment of 4, so row
    // y starts at y * row. In a picture 960 high, GL's row 0 ends up as row 959.
    const std::size_t row = static_cast<std::size_t>(_size.x) * 4;
    for (int y = 0; y < _size.y; ++y) {
        std::copy_n(&pixels[y * row], row, &flipped[(_size.y - 1 - y) * row]);
    }
    return flipped;
}

// Saves the offscreen framebuffer, not the window's; false means the file could not be written.
bool OffscreenGl::SavePng(const std::string& path) const {
    const std::vector<std::uint8_t> pixels = Read();
    return stbi_write_png(path.c_str(), _size.x, _size.y, 4, pixels.data(), _size.x * 4) != 0;
}

}  // namespace jv::testing
