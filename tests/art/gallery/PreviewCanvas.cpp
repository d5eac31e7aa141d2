/*
 * Paints lit meshes over a sky gradient in software and saves the result as a PNG. The camera set
 * beforehand fixes the matrix, the eye point and the target rectangle; both draw calls move
 * vertices into world space, then share one path that shades them per vertex, projects them and
 * fills triangles against a depth buffer. Colour and depth persist between draws and a camera
 * change does not clear them, so several views can share one picture in separate rectangles.
 * Writing averages the supersampled buffer down to the final size.
 */
#include "art/gallery/PreviewCanvas.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace art::preview {
namespace {
// Applies to each side: a 100 x 50 picture is held as 200 x 100, and four samples make one output
// pixel.
constexpr int kSupersample = 2;

// Both blends reach skyMid at skyMidHeight, so the gradient has no seam there.
glm::vec3 SkyAt(const LightPreset& light, float up) {
    if (up < light.skyMidHeight) {
        return glm::mix(light.skyHorizon, light.skyMid, glm::smoothstep(0.0f, light.skyMidHeight, up));
    }
    return glm::mix(light.skyMid, light.skyTop, glm::smoothstep(light.skyMidHeight, 1.0f, up));
}
}  // namespace

// The buffers are sized from _superWidth and _superHeight, which must stay declared ahead of them
// in the class, since members are initialised in declaration order. Depth starts at 1, the far
// plane.
PreviewCanvas::PreviewCanvas(int width, int height, const LightPreset& light)
    : _width(width),
      _height(height),
      _superWidth(width * kSupersample),
      _superHeight(height * kSupersample),
      _light(light),
      _colour(static_cast<std::size_t>(_superWidth * _superHeight)),
      _depth(static_cast<std::size_t>(_superWidth * _superHeight), 1.0f) {
    for (int y = 0; y < _superHeight; ++y) {
        glm::vec3 sky = SkyAt(light, 1.0f - float(y) / float(_superHeight));
        std::fill_n(_colour.begin() + y * _superWidth, _superWidth, sky);
    }
    // Gives a usable matrix and viewport to a caller that draws without setting a camera.
    SetCamera({});
}

void PreviewCanvas::SetCamera(const PreviewCamera& camera) {
    SetCamera(camera, {0, 0, _width, _height});
}

void PreviewCanvas::SetCamera(const PreviewCamera& camera, glm::ivec4 viewport) {
    _camera = camera;
    _viewport = viewport * kSupersample;
    // Left-handed world (+Z forward): look along +Z and keep +X to the right of the picture.
    glm::mat4 view = glm::lookAtLH(camera.position, camera.target, glm::vec3(0, 1, 0));
    // The aspect comes from the rectangle, not the picture, so its height must not be zero. The
    // _NO form yields depth from -1 to 1, which DrawTransformed remaps to 0..1.
    glm::mat4 projection = glm::perspectiveLH_NO(glm::radians(camera.verticalFovDegrees),
                                                 float(viewport.z) / float(viewport.w), 0.1f, 400.0f);
    _viewProjection = projection * view;
}

glm::vec3 PreviewCanvas::Shade(const jv::MeshVertex& v, glm::vec3 position, glm::vec3 n) const {
    glm::vec3 albedo = glm::vec3(v.color) / 255.0f;
    float gloss = float(v.gloss) / 255.0f;
    glm::vec3 toLight = glm::normalize(_light.toSun);
    glm::vec3 toEye = glm::normalize(_camera.position - position);
    glm::vec3 ambient =
        glm::mix(_light.ambientDown, _light.ambientUp, glm::smoothstep(_light.ambientLow, _light.ambientHigh, n.y));
    glm::vec3 shade = albedo * glm::mix(glm::vec3(1.0f), albedo, _light.shadeSaturation) * ambient;
    // Holds the step from shade to full sun: where the smoothstep reaches 1 the shade cancels out
    // and albedo times sun remains. Starting at a dot of -0.25 lets sunlight wrap a little past
    // the edge of the lit side.
    glm::vec3 sun = (albedo * _light.sun - shade) * glm::smoothstep(-0.25f, 0.85f, glm::dot(n, toLight));
    glm::vec3 half = glm::normalize(glm::normalize(toLight + _light.glintOffset) + toEye);
    float h = std::max(glm::dot(n, half), 0.0f);
    // With h at 1, gloss 1 gives 0.72 and gloss 0.5 gives 0.5 * (0.1 + 0.31) = 0.205, so the tight
    // highlight fades faster than the broad one.
    float glint =
        gloss * (0.1f * std::pow(h, 8.0f) + 0.62f * gloss * glm::smoothstep(0.25f, 0.75f, std::pow(h, 64.0f)));
    constexpr float kVisibility = 1.0f;  // no shadow maps here
    glm::vec3 colour = shade + (sun + glm::vec3(glint)) * glm::mix(_light.shadowFloor, 1.0f, kVisibility);
    if (gloss > 0.0f) {
        float facing = 1.0f - std::max(glm::dot(n, toEye), 0.0f);
        colour += facing * facing * facing * _light.rim * (_light.rimBase + _light.rimPerGloss * gloss);
    }
    return colour;
}

void PreviewCanvas::Draw(const jv::MeshData& mesh, const glm::mat4& model) {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    // The inverse transpose keeps normals perpendicular to the surface under uneven scaling; the
    // model matrix must be invertible.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    for (const jv::MeshVertex& v : mesh.vertices) {
        positions.push_back(glm::vec3(model * glm::vec4(v.position, 1.0f)));
        normals.push_back(glm::normalize(normalMatrix * v.normal));
    }
    DrawTransformed(mesh, positions, normals);
}

void PreviewCanvas::DrawSkinned(const jv::MeshData& mesh, const glm::mat4& model,
                                const std::vector<glm::mat4>& palette) {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    for (const jv::MeshVertex& v : mesh.vertices) {
        glm::mat4 skin(0.0f);
        for (int k = 0; k < 4; ++k) {
            // Joints beyond the palette are skipped rather than read. Weights are fractions of
            // 255, so 128 and 127 blend two joints as 0.502 and 0.498.
            if (v.weights[k] > 0 && v.joints[k] < palette.size()) {
                skin += palette[v.joints[k]] * (float(v.weights[k]) / 255.0f);
            }
        }
        glm::mat4 m = model * skin;
        positions.push_back(glm::vec3(m * glm::vec4(v.position, 1.0f)));
        // The blended matrix differs from vertex to vertex, so its normal matrix cannot be
        // computed once as in Draw.
        normals.push_back(glm::normalize(glm::transpose(glm::inverse(glm::mat3(m))) * v.normal));
    }
    DrawTransformed(mesh, positions, normals);
}

// Expects world-space positions and normals, one for each mesh vertex and in the same order.
void PreviewCanvas::DrawTransformed(const jv::MeshData& mesh, const std::vector<glm::vec3>& positions,
                                    const std::vector<glm::vec3>& normals) {
    std::vector<Projected> projected(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        glm::vec4 clip = _viewProjection * glm::vec4(positions[i], 1.0f);
        Projected& p = projected[i];
        p.visible = clip.w > 0.1f;
        glm::vec3 ndc = glm::vec3(clip) / clip.w;
        // NDC y points up and rows run down, hence the flipped sign: y of 1 lands on the
        // rectangle's top edge and -1 on its bottom edge.
        p.screen = {float(_viewport.x) + (ndc.x * 0.5f + 0.5f) * float(_viewport.z),
                    float(_viewport.y) + (0.5f - ndc.y * 0.5f) * float(_viewport.w), ndc.z * 0.5f + 0.5f};
        p.colour = Shade(mesh.vertices[i], positions[i], normals[i]);
        if (mesh.vertices[i].color.a < 255) {
            p.colour = glm::vec3(-1.0f);  // translucent (shadow discs): marked, drawn as a multiply
        }
    }
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Projected& a = projected[mesh.indices[i]];
        const Projected& b = projected[mesh.indices[i + 1]];
        const Projected& c = projected[mesh.indices[i + 2]];
        // Nothing here clips, so one corner too near or behind the eye drops the whole triangle.
        // The translucent mark is read from the first corner, and a marked triangle is not filled.
        if (a.visible && b.visible && c.visible && a.colour.x >= 0.0f) {
            Raster(a, b, c);
        }
    }
}

void PreviewCanvas::Raster(const Projected& a, const Projected& b, const Projected& c) {
    // Front faces: counter-clockwise seen from outside, which is a positive area on this y-down screen.
    float area =
        (b.screen.x - a.screen.x) * (c.screen.y - a.screen.y) - (b.screen.y - a.screen.y) * (c.screen.x - a.screen.x);
    // Drops back faces and also zero-area triangles, which protects the divisions by area below.
    if (area <= 0.0f) {
        return;
    }
    // Clamping to the viewport keeps a view inside its own rectangle; the buffer indices are valid
    // as long as that rectangle lies within the picture.
    int minX = std::max(_viewport.x, int(std::floor(std::min({a.screen.x, b.screen.x, c.screen.x}))));
    int maxX = std::min(_viewport.x + _viewport.z - 1, int(std::ceil(std::max({a.screen.x, b.screen.x, c.screen.x}))));
    int minY = std::max(_viewport.y, int(std::floor(std::min({a.screen.y, b.screen.y, c.screen.y}))));
    int maxY = std::min(_viewport.y + _viewport.w - 1, int(std::ceil(std::max({a.screen.y, b.screen.y, c.screen.y}))));
    for (int y = minY; y <= maxY; ++y) {
        for (int x = minX; x <= maxX; ++x) {
            glm::vec2 p{float(x) + 0.5f, float(y) + 0.5f};
            // Each weight is twice the area facing its corner, and the three add up to area. For
            // corners (0,0), (4,0), (0,4) area is 16, and the pixel centre (0.5,0.5) gets 12, 2
            // and 2, or 0.75, 0.125 and 0.125 once divided.
            float w0 = (b.screen.x - p.x) * (c.screen.y - p.y) - (b.screen.y - p.y) * (c.screen.x - p.x);
            float w1 = (c.screen.x - p.x) * (a.screen.y - p.y) - (c.screen.y - p.y) * (a.screen.x - p.x);
            float w2 = area - w0 - w1;
            if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f) {
                continue;
            }
            w0 /= area;
            w1 /= area;
            w2 = 1.0f - w0 - w1;
            float z = w0 * a.screen.z + w1 * b.screen.z + w2 * c.screen.z;
            std::size_t index = static_cast<std::size_t>(y * _superWidth + x);
            // Pixels exactly on a shared edge pass for both triangles; the strict test keeps the
            // first one drawn when depths are equal.
            if (z < _depth[index]) {
                _depth[index] = z;
                _colour[index] = w0 * a.colour + w1 * b.colour + w2 * c.colour;
            }
        }
    }
}

bool PreviewCanvas::WritePng(const std::string& path) const {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(_width * _height * 3));
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            glm::vec3 sum(0.0f);
            for (int sy = 0; sy < kSupersample; ++sy) {
                for (int sx = 0; sx < kSupersample; ++sx) {
                    sum += _colour[static_cast<std::size_t>((y * kSupersample + sy) * _superWidth + x * kSupersample +
                                                            sx)];
                }
            }
            // Samples are averaged before clamping, so one sample of 3.0 beside three of 0 gives
            // 0.75 and is stored as 191. The added 0.5 rounds to nearest, and 255.5 still
            // truncates to 255.
            glm::vec3 c = glm::clamp(sum / float(kSupersample * kSupersample), 0.0f, 1.0f) * 255.0f + 0.5f;
            for (int k = 0; k < 3; ++k) {
                pixels[static_cast<std::size_t>((y * _width + x) * 3 + k)] = static_cast<unsigned char>(c[k]);
            }
        }
    }
    return stbi_write_png(path.c_str(), _width, _height, 3, pixels.data(), _width * 3) != 0;
}

}  // namespace art::preview
