#pragma once
// The interface's draw list: distance-field quads, batched by texture, built on the CPU with no graphics
// context so that layout and drawing share one path and tests can inspect what would be drawn.
//
// Every quad carries its own clip rectangle and shape, so masks do not break batches. A batch holds one shape
// kind (and radial fills apart) with one texture: each is drawn by a program that does only its kind's work,
// as the software rasteriser runs every branch of a shader for every pixel.
//
// A quad joins the earliest batch of its kind that nothing drawn after that batch overlaps, so that a
// screen's buttons, counters and labels are drawn in a few calls rather than one for each change of kind
// (each call costs the rasteriser far more than a small quad's pixels). Quads that touch or overlap keep
// their order, and two quads that share no pixel give the same picture in either order.
//
// Shapes:
// - Box: a rounded rectangle as a signed distance, with a vertical gradient (top to bottom colour) and an
//   optional blur (soft edge of that many units, for shadows). Circles are boxes with radius = half size.
// - Picture: a texture region (RGBA) times a colour.
// - Glyph: a distance-field glyph; `dilate` grows the shape (units of the atlas's distance) for outlines
//   and shadows drawn as their own passes.
// - GlyphBacking: a glyph's outline and its shadow below it in one colour, in one quad that samples the
//   field twice. Layers of one colour look the same in any order, so these stand for a label's shadow pass
//   and outline pass when both have the same colour, at about half their pixels.
// - Fill: the inside of a box, its gradient only (made by `Box`, below). An OpaqueFill is one with no
//   transparency and no clip to apply: it replaces what is below it, so it is drawn without blending or
//   discarding, which lets the rasteriser drop earlier work in the tiles it covers. A quad added before it
//   that lies wholly inside it (the inside of a card's outline under the card's own) is left out, and so
//   is a batch that this leaves empty.
// Any of them may be cut by a radial fill (a sector from a start angle, clockwise or not).
//
// A veil: a box of one colour, not turned, rounded, blurred, cut or clipped, that covers the whole screen (when
// told where that is, `SetScreen`) adds no quad. Blending it over every pixel is a pass of the rasteriser
// over the whole screen, the dearest thing a popup draws; instead each quad added before it carries the dim
// (its colour and opacity, `UiVertex::dim`) and mixes itself toward it, and `ScreenDim` is what the picture
// under the interface must be mixed toward: the renderer does that in the smoothing pass, which writes every
// pixel anyway. Blending is linear, so a pixel comes out as if the veil had been drawn, to within one level
// of 255 for its rounding; veils over veils compose into one dim.
//
// A large box that is not turned is drawn as its edge band (eight quads of the box shape) around its inside
// (one Fill quad), where the edge is too far for any pixel to be softened: the inside then costs a colour
// and no distance. Each pixel gets the colour one whole quad gives it, but for a few pixels of soft edge or
// gradient whose rounding falls one level of 255 the other way. How far the softening reaches depends on how
// many framebuffer pixels a game pixel covers, which the renderer sets (`SetPixelScale`) before building.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/UiGeometry.h"

namespace jv {

class UiTexture;

enum class UiShapeKind : std::uint8_t { Box = 0, Picture = 1, Glyph = 2, Fill = 3, OpaqueFill = 4, GlyphBacking = 5 };

struct UiVertex {
    vec2 position{0.0f};  // game pixels
    vec2 uv{0.0f};
    vec2 local{0.0f};  // shape units from the shape's centre
    glm::u8vec4 colourTop{255};
    glm::u8vec4 colourBottom{255};
    vec4 shape{0.0f};    // half width, half height, corner radius, blur
    vec4 params{0.0f};   // kind, glyph threshold / radial direction, radial fill amount, radial start angle
    vec4 clip{0.0f};     // min x, min y, max x, max y in game pixels
    glm::u8vec4 dim{0};  // the veils over the quad: rgb, and how far to mix toward it in a
};

struct RadialFill {
    bool enabled = false;
    float amount = 1.0f;         // 0..1 of the full turn shown
    float startDegrees = 90.0f;  // 0 right, 90 top, counter-clockwise
    bool clockwise = true;
};

struct BoxStyle {
    Colour top{1.0f};
    Colour bottom{1.0f};
    float radius = 0.0f;  // shape units; clamped to half the smaller side
    float blur = 0.0f;    // shape units of soft edge
};

struct UiDrawCommand {
    const UiTexture* texture = nullptr;  // null: no sampling
    UiShapeKind kind = UiShapeKind::Box;
    bool radial = false;  // some quad is cut by a radial fill
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

class UiMesh {
public:
    void Clear();

    // State that applies to what is added next.
    void SetClip(const UiRect& clip) { _clip = clip; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    float Alpha() const { return _alpha; }
    // Framebuffer pixels per game pixel (the smallest over both axes); kept by Clear.
    void SetPixelScale(float scale) { _pixelScale = scale; }
    float PixelScale() const { return _pixelScale; }
    // The game pixels the screen shows, every framebuffer pixel of it; a box covering all of them is a veil
    // (see above). Unset, or after Clear, no box is.
    void SetScreen(const UiRect& screen) { _screen = screen; }
    // The veils added so far as one: rgb, and the opacity in a (0: none).
    Colour ScreenDim() const { return _screenDim; }

    void Box(const UiAffine& toScreen, const UiRect& rect, const BoxStyle& style, const RadialFill& fill = {});
    void Picture(const UiAffine& toScreen, const UiRect& rect, const UiRect& uv, Colour colour,
                 const UiTexture* texture, const RadialFill& fill = {});
    // `gradientBox` is the box (in the same units) whose top and bottom the gradient runs between.
    void Glyph(const UiAffine& toScreen, const UiRect& rect, const UiRect& uv, const BoxStyle& colours,
               const UiRect& gradientBox, float dilate, const UiTexture* texture);
    // The outline over `rect` and its shadow, the same quad `drop` units lower, both grown by `dilate`.
    void GlyphBacking(const UiAffine& toScreen, const UiRect& rect, const UiRect& uv, float drop, Colour ink,
                      float dilate, const UiTexture* texture);

    const std::vector<UiVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const;
    const std::vector<UiDrawCommand>& Commands() const;
    std::size_t QuadCount() const { return _vertices.size() / 4; }

private:
    struct Quad {
        UiRect rect;  // shape units, where the quad's corners are
        UiRect uv;
        vec2 shapeCentre;  // shape units
        vec4 shape;
        vec4 params;
        Colour top;
        Colour bottom;
    };
    // One draw call's quads, in the order they were added, and where on the screen each lies.
    struct Batch {
        UiShapeKind kind = UiShapeKind::Box;
        bool radial = false;
        const UiTexture* texture = nullptr;
        UiRect bounds;  // of all its quads
        std::vector<std::uint32_t> quads;
        std::vector<UiRect> quadBounds;
    };
    void Add(const UiAffine& toScreen, const Quad& quad, UiShapeKind kind, const UiTexture* texture);
    bool AddSplit(const UiAffine& toScreen, const Quad& quad, const UiRect& box);
    bool IsVeil(const UiAffine& toScreen, const UiRect& rect, const BoxStyle& style, const RadialFill& fill) const;
    void AddVeil(Colour veil);
    Batch& BatchFor(UiShapeKind kind, bool radial, const UiTexture* texture, const UiRect& bounds);
    void DropCoveredBy(const UiRect& cover);
    static bool SameDraw(const UiDrawCommand& command, const Batch& batch) {
        return command.kind == batch.kind && command.radial == batch.radial && command.texture == batch.texture;
    }
    void Flatten() const;

    std::vector<UiVertex> _vertices;
    std::vector<Batch> _batches;
    // The batches as one index list and its draw calls, made when first asked for after a change (so a
    // mesh that several threads read must be read once before they share it).
    mutable std::vector<std::uint32_t> _indices;
    mutable std::vector<UiDrawCommand> _commands;
    mutable bool _flat = true;
    UiRect _clip = UiRect::Everything();
    float _alpha = 1.0f;
    UiRect _screen{};  // empty: no box is a veil
    Colour _screenDim{0.0f};
    // Until told, as if drawn an eighth of the game's size: the edge band is then wide enough for any
    // framebuffer down to that.
    float _pixelScale = 0.125f;
};

}  // namespace jv
