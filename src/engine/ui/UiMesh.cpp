#include "engine/ui/UiMesh.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace jv {
namespace {

constexpr float kEdgeMargin = 1.5f;   // shape units beyond the shape so its anti-aliased edge is not cut
constexpr float kUncutAmount = 2.0f;  // a radial amount over a full turn: the shape is not cut
// The box shader softens its edge over max(blur, 0.75 fwidth(d)) shape units; the distance changes by at
// most one unit per unit moved, so fwidth(d) is at most sqrt(2) units per pixel.
constexpr float kSoftPerPixel = 0.75f * 1.41421356f;
constexpr float kInsideMargin = 1.0f;     // shape units more, against rounding
constexpr float kSmallestInside = 48.0f;  // shape units each way: a smaller inside is not worth eight more quads

// Shape units a framebuffer pixel spans at most: the inverse of the transform's smallest stretch.
float UnitsPerPixel(const UiAffine& toScreen, float pixelScale) {
    const glm::mat2& m = toScreen.linear;
    const float a = glm::dot(m[0], m[0]);
    const float b = glm::dot(m[0], m[1]);
    const float c = glm::dot(m[1], m[1]);
    // The smaller singular value: the root of the smaller eigenvalue of m^T m.
    const float smallest = std::sqrt(std::max(0.5f * (a + c - std::sqrt((a - c) * (a - c) + 4.0f * b * b)), 0.0f));
    return smallest * pixelScale > 0.0f ? 1.0f / (smallest * pixelScale) : 1e9f;
}

glm::u8vec4 ToBytes(Colour colour) {
    const vec4 clamped = glm::clamp(colour, vec4(0.0f), vec4(1.0f));
    return glm::u8vec4(glm::round(clamped * 255.0f));
}

vec4 RadialParams(UiShapeKind kind, const RadialFill& fill) {
    const bool cut = fill.enabled && fill.amount < 1.0f;
    const float amount = cut ? std::max(fill.amount, 0.0f) : kUncutAmount;
    const float direction = fill.clockwise ? -1.0f : 1.0f;
    return {static_cast<float>(kind), direction, amount, glm::radians(fill.startDegrees)};
}

// How far in from a rounded box's sides a rectangle's corners must be to lie at least `soft` inside the
// shape: there its pixels are fully covered. The distance is convex, so the rectangle's corners are its
// farthest points. Left of the corner circle's centre by k each way, a corner is sqrt(2) (radius - k)
// from that centre; past the centre, k from the sides.
float CornerInset(float radius, float soft) {
    if (radius <= soft) {
        return soft;
    }
    return radius - (radius - soft) / std::sqrt(2.0f);
}

// Whether every corner lies inside the clip, where no pixel of the quad would be discarded by it.
bool ClipHolds(const UiRect& clip, const vec2 (&corners)[4]) {
    for (const vec2& corner : corners) {
        if (!clip.Contains(corner)) {
            return false;
        }
    }
    return true;
}

Corners CornersOf(const UiRect& rect) {
    return {rect.min, vec2(rect.max.x, rect.min.y), rect.max, vec2(rect.min.x, rect.max.y)};
}

bool IsRadialCut(const vec4& params) {
    return params.z < kUncutAmount;
}

constexpr std::size_t kQuadVertices = 4;
constexpr std::size_t kQuadIndices = 6;

bool IsInside(UiShapeKind kind) {
    return kind == UiShapeKind::Fill || kind == UiShapeKind::OpaqueFill;
}

// Whether a quad's sides run along the screen's axes, where its corners 0 and 2 span it.
bool OnScreenAxes(const UiVertex* quad) {
    return quad[0].position.y == quad[1].position.y && quad[0].position.x == quad[3].position.x;
}

UiRect ScreenRect(const UiVertex* quad) {
    return {glm::min(quad[0].position, quad[2].position), glm::max(quad[0].position, quad[2].position)};
}

bool Overlap(const UiRect& a, const UiRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// What is left of `a` outside `b`, as up to four rectangles: the bands below and above `b`, then the
// pieces left and right of it. They share their edges with `b` exactly, so no pixel falls between.
void Subtract(const UiRect& a, const UiRect& b, std::vector<UiRect>& out) {
    if (!Overlap(a, b)) {
        out.push_back(a);
        return;
    }
    const float low = std::max(a.min.y, b.min.y);
    const float high = std::min(a.max.y, b.max.y);
    const UiRect pieces[4] = {
        {a.min, {a.max.x, low}},
        {{a.min.x, high}, a.max},
        {{a.min.x, low}, {std::max(a.min.x, b.min.x), high}},
        {{std::min(a.max.x, b.max.x), low}, {a.max.x, high}},
    };
    for (const UiRect& piece : pieces) {
        if (piece.Width() > 0.0f && piece.Height() > 0.0f) {
            out.push_back(piece);
        }
    }
}

// A piece of an inside quad: its attributes, with the shape coordinates carried along the screen's axes.
void PieceCorners(const UiVertex* quad, const UiRect& piece, UiVertex (&corners)[4]) {
    const vec2 from = quad[0].position;
    const vec2 span = quad[2].position - from;
    const vec2 localSpan = quad[2].local - quad[0].local;
    const vec2 points[4] = {piece.min, {piece.max.x, piece.min.y}, piece.max, {piece.min.x, piece.max.y}};
    for (int i = 0; i < 4; ++i) {
        corners[i] = quad[0];
        corners[i].position = points[i];
        corners[i].local = quad[0].local + (points[i] - from) / span * localSpan;
    }
}

}  // namespace

void UiMesh::Clear() {
    _vertices.clear();
    _indices.clear();
    _commands.clear();
    _clip = UiRect::Everything();
    _alpha = 1.0f;
}

void UiMesh::Box(const UiAffine& toScreen, const UiRect& rect, const BoxStyle& style, const RadialFill& fill) {
    const vec2 half = rect.Size() * 0.5f;
    if (half.x <= 0.0f || half.y <= 0.0f) {
        return;
    }
    const float radius = std::clamp(style.radius, 0.0f, std::min(half.x, half.y));
    const float blur = std::max(style.blur, 0.0f);
    const vec2 grow(blur + kEdgeMargin);
    const Quad quad{
        .rect = {rect.min - grow, rect.max + grow},
        .uv = {},
        .shapeCentre = rect.Centre(),
        .shape = {half, radius, blur},
        .params = RadialParams(UiShapeKind::Box, fill),
        .top = style.top,
        .bottom = style.bottom,
    };
    if (IsRadialCut(quad.params) || !AddSplit(toScreen, quad, rect)) {
        Add(toScreen, quad, UiShapeKind::Box, nullptr);
    }
}

// The box as an edge band of the box shape around an inside cell where every pixel is fully covered. The
// cells share their corners exactly, so each pixel is drawn once. False when the inside is too small to be
// worth it.
bool UiMesh::AddSplit(const UiAffine& toScreen, const Quad& quad, const UiRect& box) {
    const float radius = quad.shape.z;
    const float blur = quad.shape.w;
    const float soft = std::max(blur, kSoftPerPixel * UnitsPerPixel(toScreen, _pixelScale));
    const float inset = CornerInset(radius, soft) + kInsideMargin;
    const UiRect inside{box.min + vec2(inset), box.max - vec2(inset)};
    if (inside.Width() < kSmallestInside || inside.Height() < kSmallestInside) {
        return false;
    }
    const bool axisAligned = toScreen.linear[0][1] == 0.0f && toScreen.linear[1][0] == 0.0f;
    if (axisAligned) {
        AddGridBand(toScreen, quad, inside);
    } else {
        AddFrameBand(toScreen, quad, inside);
    }
    Quad centre = quad;
    centre.rect = inside;
    centre.params.x = static_cast<float>(UiShapeKind::Fill);
    Add(toScreen, centre, UiShapeKind::Fill, nullptr);
    return true;
}

// Along the screen's axes, the band is the eight outer cells of a 3 x 3 grid.
void UiMesh::AddGridBand(const UiAffine& toScreen, const Quad& quad, const UiRect& inside) {
    const float xs[4] = {quad.rect.min.x, inside.min.x, inside.max.x, quad.rect.max.x};
    const float ys[4] = {quad.rect.min.y, inside.min.y, inside.max.y, quad.rect.max.y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1) {
                continue;
            }
            Quad cell = quad;
            cell.rect = {{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
            Add(toScreen, cell, UiShapeKind::Box, nullptr);
        }
    }
}

// Turned, a grid's cells would put corners of their own on the whole quad's edges, rounded off them, and
// a pixel on the soft edge could fall the other way. So the band is four cells, each from two of the whole
// quad's corners to the inside's: the outline keeps the whole quad's own corners.
void UiMesh::AddFrameBand(const UiAffine& toScreen, const Quad& quad, const UiRect& inside) {
    const Corners outer = CornersOf(quad.rect);
    const Corners inner = CornersOf(inside);
    for (int side = 0; side < 4; ++side) {
        const int next = (side + 1) % 4;
        const Corners cell = {outer[side], outer[next], inner[next], inner[side]};
        AddCorners(toScreen, quad, cell, UiShapeKind::Box, nullptr);
    }
}

void UiMesh::Picture(const UiAffine& toScreen, const UiRect& rect, const UiRect& uv, Colour colour,
                     const UiTexture* texture, const RadialFill& fill) {
    if (rect.Empty()) {
        return;
    }
    Add(toScreen,
        Quad{
            .rect = rect,
            .uv = uv,
            .shapeCentre = rect.Centre(),
            .shape = {rect.Size() * 0.5f, 0.0f, 0.0f},
            .params = RadialParams(UiShapeKind::Picture, fill),
            .top = colour,
            .bottom = colour,
        },
        UiShapeKind::Picture, texture);
}

void UiMesh::Glyph(const UiAffine& toScreen, const UiRect& rect, const UiRect& uv, const BoxStyle& colours,
                   const UiRect& gradientBox, float dilate, const UiTexture* texture) {
    Add(toScreen,
        Quad{
            .rect = rect,
            .uv = uv,
            .shapeCentre = gradientBox.Centre(),
            .shape = {glm::max(gradientBox.Size() * 0.5f, vec2(1e-3f)), 0.0f, 0.0f},
            .params = {static_cast<float>(UiShapeKind::Glyph), dilate, kUncutAmount, 0.0f},
            .top = colours.top,
            .bottom = colours.bottom,
        },
        UiShapeKind::Glyph, texture);
}

void UiMesh::Add(const UiAffine& toScreen, const Quad& quad, UiShapeKind kind, const UiTexture* texture) {
    AddCorners(toScreen, quad, CornersOf(quad.rect), kind, texture);
}

void UiMesh::AddCorners(const UiAffine& toScreen, const Quad& quad, const Corners& corners, UiShapeKind kind,
                        const UiTexture* texture) {
    if (_alpha <= 0.0f || _clip.Empty()) {
        return;
    }
    Colour top = quad.top;
    Colour bottom = quad.bottom;
    top.a *= _alpha;
    bottom.a *= _alpha;
    const glm::u8vec4 topBytes = ToBytes(top);
    const glm::u8vec4 bottomBytes = ToBytes(bottom);
    if (topBytes.a == 0 && bottomBytes.a == 0) {
        return;  // every pixel would be discarded: an invisible hit area costs the rasteriser its whole size
    }
    vec2 screenCorners[4];
    for (int i = 0; i < 4; ++i) {
        screenCorners[i] = toScreen.Apply(corners[i]);
    }
    if (kind == UiShapeKind::Fill && topBytes.a == 255 && bottomBytes.a == 255 && ClipHolds(_clip, screenCorners)) {
        kind = UiShapeKind::OpaqueFill;
    }
    UseBatch(kind, IsRadialCut(quad.params), texture);
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    // Texture rows run top first: v grows downwards while y grows upwards.
    const vec2 uvs[4] = {{quad.uv.min.x, quad.uv.max.y}, quad.uv.max, {quad.uv.max.x, quad.uv.min.y}, quad.uv.min};
    for (int i = 0; i < 4; ++i) {
        _vertices.push_back(UiVertex{
            .position = screenCorners[i],
            .uv = uvs[i],
            .local = corners[i] - quad.shapeCentre,
            .colourTop = topBytes,
            .colourBottom = bottomBytes,
            .shape = quad.shape,
            .params = quad.params,
            .clip = {_clip.min, _clip.max},
        });
    }
    for (std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) {
        _indices.push_back(base + corner);
    }
    _commands.back().indexCount += 6;
}

void UiMesh::DropHiddenInsides() {
    // Each quad's kind, and where the opaque insides are, in drawing order.
    std::vector<UiShapeKind> kinds(QuadCount());
    std::vector<std::size_t> covers;
    for (const UiDrawCommand& command : _commands) {
        const std::size_t first = command.firstIndex / kQuadIndices;
        for (std::size_t quad = first; quad < first + command.indexCount / kQuadIndices; ++quad) {
            kinds[quad] = command.kind;
            if (command.kind == UiShapeKind::OpaqueFill && OnScreenAxes(&_vertices[quad * kQuadVertices])) {
                covers.push_back(quad);
            }
        }
    }
    if (covers.empty() || std::none_of(kinds.begin(), kinds.begin() + static_cast<std::ptrdiff_t>(covers.back()),
                                       [](UiShapeKind kind) { return IsInside(kind); })) {
        return;
    }
    const std::vector<UiVertex> vertices = std::move(_vertices);
    const std::vector<UiDrawCommand> commands = std::move(_commands);
    _vertices.clear();
    _indices.clear();
    _commands.clear();
    std::vector<UiRect> pieces;
    std::vector<UiRect> left;
    for (const UiDrawCommand& command : commands) {
        const std::size_t first = command.firstIndex / kQuadIndices;
        for (std::size_t quad = first; quad < first + command.indexCount / kQuadIndices; ++quad) {
            const UiVertex* corners = &vertices[quad * kQuadVertices];
            UseBatch(command.kind, command.radial, command.texture);
            if (!IsInside(command.kind) || !OnScreenAxes(corners)) {
                AppendQuad(corners);
                continue;
            }
            pieces.assign(1, ScreenRect(corners));
            for (auto later = std::upper_bound(covers.begin(), covers.end(), quad); later != covers.end(); ++later) {
                left.clear();
                for (const UiRect& piece : pieces) {
                    Subtract(piece, ScreenRect(&vertices[*later * kQuadVertices]), left);
                }
                pieces.swap(left);
            }
            for (const UiRect& piece : pieces) {
                UiVertex pieceCorners[4];
                PieceCorners(corners, piece, pieceCorners);
                AppendQuad(pieceCorners);
            }
        }
    }
    // A batch whose every quad was hidden is left out.
    std::erase_if(_commands, [](const UiDrawCommand& command) { return command.indexCount == 0; });
}

void UiMesh::AppendQuad(const UiVertex* corners) {
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), corners, corners + kQuadVertices);
    for (std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) {
        _indices.push_back(base + corner);
    }
    _commands.back().indexCount += kQuadIndices;
}

void UiMesh::UseBatch(UiShapeKind kind, bool radial, const UiTexture* texture) {
    if (!_commands.empty()) {
        const UiDrawCommand& last = _commands.back();
        if (last.kind == kind && last.radial == radial && last.texture == texture) {
            return;
        }
    }
    const auto next = static_cast<std::uint32_t>(_indices.size());
    _commands.push_back({.texture = texture, .kind = kind, .radial = radial, .firstIndex = next, .indexCount = 0});
}

}  // namespace jv
