#pragma once
// A small software z-buffer that shades the kit's meshes with the look's light formula, so that the
// art can be looked at from tests and the gallery without a GL context. It has no shadows, fog or
// anti-aliasing beyond 2 x 2 supersampling, and it is not the game's renderer: the gallery switches
// to the engine's renderer once that draws offscreen.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "art/Light.h"
#include "engine/render/MeshData.h"

namespace art::preview {

struct PreviewCamera {
    glm::vec3 position{0.0f, 2.85f, -4.6f};
    glm::vec3 target{0.0f, 1.0f, 0.0f};
    float verticalFovDegrees = 50.0f;
};

class PreviewCanvas {
public:
    PreviewCanvas(int width, int height, const LightPreset& light);

    // Draws from `camera` into the given rectangle of the picture (pixels; the whole picture by default).
    void SetCamera(const PreviewCamera& camera);
    void SetCamera(const PreviewCamera& camera, glm::ivec4 viewport);
    void Draw(const jv::MeshData& mesh, const glm::mat4& model);
    // Draws the mesh with its vertices moved by the per-joint matrices (linear blend skinning).
    void DrawSkinned(const jv::MeshData& mesh, const glm::mat4& model, const std::vector<glm::mat4>& palette);
    bool WritePng(const std::string& path) const;
    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    struct Projected {
        glm::vec3 screen;  // x, y in pixels of the supersampled buffer, z depth 0..1
        glm::vec3 colour;
        bool visible;
    };
    glm::vec3 Shade(const jv::MeshVertex& v, glm::vec3 position, glm::vec3 normal) const;
    void Raster(const Projected& a, const Projected& b, const Projected& c);
    void DrawTransformed(const jv::MeshData& mesh, const std::vector<glm::vec3>& positions,
                         const std::vector<glm::vec3>& normals);

    int _width;
    int _height;
    int _superWidth;
    int _superHeight;
    LightPreset _light;
    PreviewCamera _camera;
    glm::mat4 _viewProjection{1.0f};
    glm::ivec4 _viewport{0};  // x, y, width, height in supersampled pixels
    std::vector<glm::vec3> _colour;
    std::vector<float> _depth;
};

}  // namespace art::preview
