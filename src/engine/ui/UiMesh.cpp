#include "engine/ui/UiMesh.h"

#include <algorithm>
#include <cmath>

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
    const float smallest = toScreen.SmallestStretch();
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

// Whether every corner lies inside the clip, where no pixel of the quad would be discarded by it.
bool ClipHolds(const UiRect& clip, const vec2 (&corners)[4]) {
    for (const vec2& corner : corners) {
        if (!clip.Contains(corner)) {
            return false;
        }
    }
    return true;
}

bool IsRadialCut(const vec4& params) {
    return params.z < kUncutAmount;
}

UiRect BoundsOf(const vec2 (&corners)[4]) {
    UiRect bounds{corners[0], corners[0]};
    for (const vec2& corner : corners) {
        bounds.min = glm::min(bounds.min, corner);
        bounds.max = glm::max(bounds.max, corner);
    }
    return bounds;
}

// Touching counts: a pixel centred on a shared edge may be drawn by either quad.
bool Touch(const UiRect& a, const UiRect& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

// A quad with no width or height (a space's glyph) covers no pixel; nor does one wholly outside its clip,
// whose every pixel the shader would discard (the clip keeps its edges, so only a gap between counts).
bool CoversNothing(const UiRect& bounds, const UiRect& clip) {
    const bool flat = bounds.min.x == bounds.max.x || bounds.min.y == bounds.max.y;
    const bool apart = bounds.max.x < clip.min.x || clip.max.x < bounds.min.x || bounds.max.y < clip.min.y ||
                       clip.max.y < bounds.min.y;
    return flat || apart;
}

// Whether every pixel of `inner` is one of `outer`'s: a pixel centre on a shared edge goes the same way
// for both, as that edge faces the same way in each.
bool Within(const UiRect& inner, const UiRect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

constexpr std::uint32_t kQuadCorners[] = {0, 1, 2, 0, 2, 3};

// Mixing toward `under` by under.a and then toward `over` by over.a, as one mix (what two veils do).
Colour ComposeDims(Colour under, Colour over) {
    const float amount = 1.0f - (1.0f - under.a) * (1.0f - over.a);
    if (amount <= 0.0f) {
        return Colour(0.0f);
    }
    const vec3 colour = (vec3(under) * under.a * (1.0f - over.a) + vec3(over) * over.a) / amount;
    return {colour, amount};
}

}  // namespace

void UiMesh::Clear() {
    _vertices.clear();
    _batches.clear();
    _indices.clear();
    _commands.clear();
    _flat = true;
    _clip = UiRect::Everything();
    _alpha = 1.0f;
    _screen = {};
    _screenDim = Colour(0.0f);
}

void UiMesh::Box(const UiAffine& toScreen, const UiRect& rect, const BoxStyle& style, const RadialFill& fill) {
    const vec2 half = rect.Size() * 0.5f;
    if (half.x <= 0.0f || half.y <= 0.0f) {
        return;
    }
    if (IsVeil(toScreen, rect, style, fill)) {
        AddVeil({vec3(style.top), style.top.a * _alpha});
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

bool UiMesh::IsVeil(const UiAffine& toScreen, const UiRect& rect, const BoxStyle& style, const RadialFill& fill) const {
    const bool plain = style.top == style.bottom && style.radius <= 0.0f && style.blur <= 0.0f &&
                       !(fill.enabled && fill.amount < 1.0f);
    const bool axisAligned = toScreen.linear[0][1] == 0.0f && toScreen.linear[1][0] == 0.0f;
    if (_screen.Empty() || !plain || !axisAligned || _alpha <= 0.0f) {
        return false;
    }
    const vec2 corners[2] = {toScreen.Apply(rect.min), toScreen.Apply(rect.max)};
    const UiRect covered{glm::min(corners[0], corners[1]), glm::max(corners[0], corners[1])};
    const UiRect kept = _clip.Intersect(covered);
    const auto holds = [&](const UiRect& r) {
        return r.min.x <= _screen.min.x && r.min.y <= _screen.min.y && r.max.x >= _screen.max.x &&
               r.max.y >= _screen.max.y;
    };
    return holds(kept);
}

// Every quad so far mixes toward the veil, and so does the picture under them all.
void UiMesh::AddVeil(Colour veil) {
    veil = glm::clamp(veil, Colour(0.0f), Colour(1.0f));
    if (veil.a <= 0.0f) {
        return;
    }
    for (UiVertex& vertex : _vertices) {
        const Colour under = vec4(vertex.dim) / 255.0f;
        vertex.dim = ToBytes(ComposeDims(under, veil));
    }
    _screenDim = ComposeDims(_screenDim, veil);
}

// The box as a 3 x 3 grid: eight edge cells of the box shape around an inside cell where every pixel is
// fully covered. The cells share their corners exactly, so each pixel is drawn once. False when the inside
// is too small to be worth it or the box is turned.
bool UiMesh::AddSplit(const UiAffine& toScreen, const Quad& quad, const UiRect& box) {
    // Turned, the cells' outer corners are rounded off the whole quad's edges, and a pixel on its soft
    // edge may fall the other way.
    const bool axisAligned = toScreen.linear[0][1] == 0.0f && toScreen.linear[1][0] == 0.0f;
    if (!axisAligned) {
        return false;
    }
    const float radius = quad.shape.z;
    const float blur = quad.shape.w;
    const float soft = std::max(blur, kSoftPerPixel * UnitsPerPixel(toScreen, _pixelScale));
    const float inset = radius + soft + kInsideMargin;
    const UiRect inside{box.min + vec2(inset), box.max - vec2(inset)};
    if (inside.Width() < kSmallestInside || inside.Height() < kSmallestInside) {
        return false;
    }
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
    Quad centre = quad;
    centre.rect = inside;
    centre.params.x = static_cast<float>(UiShapeKind::Fill);
    Add(toScreen, centre, UiShapeKind::Fill, nullptr);
    return true;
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

// One quad over the outline's and the shadow's: its texture coordinates are the outline's, and the shadow's
// sample lies `drop` units higher in the glyph (shape.zw, in texture units). Each sample counts only inside
// its own layer's quad (shape.xy about the outline's centre, params.w the drop), as the quad reaches past the
// glyph's part of the atlas.
void UiMesh::GlyphBacking(const UiAffine& toScreen, const UiRect& rect, const UiRect& uv, float drop, Colour ink,
                          float dilate, const UiTexture* texture) {
    if (rect.Empty()) {
        return;
    }
    const float uvPerUnit = uv.Height() / rect.Height();
    const UiRect both{{rect.min.x, rect.min.y - drop}, rect.max};
    // Texture rows run top first: the quad's lower edge, `drop` below the outline's, is further down the rows.
    const UiRect bothUv{uv.min, {uv.max.x, uv.max.y + drop * uvPerUnit}};
    Add(toScreen,
        Quad{
            .rect = both,
            .uv = bothUv,
            .shapeCentre = rect.Centre(),
            .shape = {rect.Size() * 0.5f, 0.0f, -drop * uvPerUnit},
            .params = {static_cast<float>(UiShapeKind::GlyphBacking), dilate, kUncutAmount, drop},
            .top = ink,
            .bottom = ink,
        },
        UiShapeKind::GlyphBacking, texture);
}

void UiMesh::Add(const UiAffine& toScreen, const Quad& quad, UiShapeKind kind, const UiTexture* texture) {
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
    const vec2 corners[4] = {
        quad.rect.min, {quad.rect.max.x, quad.rect.min.y}, quad.rect.max, {quad.rect.min.x, quad.rect.max.y}};
    vec2 screenCorners[4];
    for (int i = 0; i < 4; ++i) {
        screenCorners[i] = toScreen.Apply(corners[i]);
    }
    if (kind == UiShapeKind::Fill && topBytes.a == 255 && bottomBytes.a == 255 && ClipHolds(_clip, screenCorners)) {
        kind = UiShapeKind::OpaqueFill;
    }
    const UiRect bounds = BoundsOf(screenCorners);
    if (CoversNothing(bounds, _clip)) {
        return;
    }
    if (kind == UiShapeKind::OpaqueFill) {
        DropCoveredBy(bounds);
    }
    Batch& batch = BatchFor(kind, IsRadialCut(quad.params), texture, bounds);
    batch.quads.push_back(static_cast<std::uint32_t>(_vertices.size()));
    batch.quadBounds.push_back(bounds);
    _flat = false;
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
}

// An opaque inside replaces every pixel it covers, so what was added under it wholly, such as the inside of
// a card's outline under the card's own, is never seen.
void UiMesh::DropCoveredBy(const UiRect& cover) {
    for (Batch& batch : _batches) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < batch.quads.size(); ++i) {
            if (!Within(batch.quadBounds[i], cover)) {
                batch.quads[kept] = batch.quads[i];
                batch.quadBounds[kept] = batch.quadBounds[i];
                ++kept;
            }
        }
        batch.quads.resize(kept);
        batch.quadBounds.resize(kept);
    }
}

// Walks back from the last batch while the quad could still be drawn before what follows: the earliest
// batch of its kind on that walk takes it. The walk ends at the first batch with a quad the new one
// touches, as the new quad must be drawn after that one.
UiMesh::Batch& UiMesh::BatchFor(UiShapeKind kind, bool radial, const UiTexture* texture, const UiRect& bounds) {
    Batch* chosen = nullptr;
    for (auto it = _batches.rbegin(); it != _batches.rend(); ++it) {
        if (it->kind == kind && it->radial == radial && it->texture == texture) {
            chosen = &*it;
        }
        if (!Touch(it->bounds, bounds)) {
            continue;
        }
        const auto touches = [&](const UiRect& other) { return Touch(other, bounds); };
        if (std::any_of(it->quadBounds.begin(), it->quadBounds.end(), touches)) {
            break;
        }
    }
    if (!chosen) {
        _batches.push_back({.kind = kind, .radial = radial, .texture = texture, .bounds = bounds});
        return _batches.back();
    }
    chosen->bounds = {glm::min(chosen->bounds.min, bounds.min), glm::max(chosen->bounds.max, bounds.max)};
    return *chosen;
}

// A batch left empty draws nothing; one like the batch before it (once an empty one between them is gone)
// continues that batch's call, as their quads are drawn in the same order either way.
void UiMesh::Flatten() const {
    _indices.clear();
    _commands.clear();
    for (const Batch& batch : _batches) {
        if (batch.quads.empty()) {
            continue;
        }
        const auto first = static_cast<std::uint32_t>(_indices.size());
        for (std::uint32_t base : batch.quads) {
            for (std::uint32_t corner : kQuadCorners) {
                _indices.push_back(base + corner);
            }
        }
        if (!_commands.empty() && SameDraw(_commands.back(), batch)) {
            _commands.back().indexCount = static_cast<std::uint32_t>(_indices.size()) - _commands.back().firstIndex;
            continue;
        }
        _commands.push_back({
            .texture = batch.texture,
            .kind = batch.kind,
            .radial = batch.radial,
            .firstIndex = first,
            .indexCount = static_cast<std::uint32_t>(_indices.size()) - first,
        });
    }
    _flat = true;
}

const std::vector<std::uint32_t>& UiMesh::Indices() const {
    if (!_flat) {
        Flatten();
    }
    return _indices;
}

const std::vector<UiDrawCommand>& UiMesh::Commands() const {
    if (!_flat) {
        Flatten();
    }
    return _commands;
}

}  // namespace jv
