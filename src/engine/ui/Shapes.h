#pragma once
// Built shapes of the look, in canvas units (game pixels: twice the look's 540 x 960 figures).
//
// Panel: a rounded box with a vertical gradient, an ink outline and an optional soft shadow: panels, pills,
// tracks, badges. A panel whose radius is half its height is a pill; square and radius half a side, a disc.
//
// LippedBox: a button's layers, back to front: a blurred ink shadow, the ink outline, the dark lip, the
// face, and a white gloss over the face's top. `press` (0..1) sinks the face onto the lip, so the button
// gives way under the finger.

#include "engine/ui/Graphic.h"

namespace jv {

inline constexpr Colour kInk = Rgb(0x33205E);

struct PanelLook {
    Colour top{1.0f};
    Colour bottom{1.0f};
    float radius = 24.0f;  // canvas units
    float outline = 0.0f;  // canvas units of ink around the box; 0 for none
    Colour outlineColour = kInk;
    float shadowAlpha = 0.0f;        // 0 for no shadow
    float shadowBlur = 18.0f;        // canvas units
    vec2 shadowOffset{0.0f, -6.0f};  // canvas units
};

class Panel : public Graphic {
public:
    explicit Panel(PanelLook look = {}) : look(look) {}
    PanelLook look;
    void Populate(UiMesh& mesh) const override;
};

struct ButtonLook {
    Colour faceTop = Rgb(0x5CC4FF);
    Colour faceBottom = Rgb(0x2387F5);
    Colour lip = Rgb(0x1A5CC4);
    float radius = 32.0f;         // canvas units
    float outline = 6.0f;         // canvas units of ink
    float lipHeight = 8.0f;       // canvas units of lip below the face
    float shadowAlpha = 0.30f;    // ink shadow
    float shadowBlur = 18.0f;     // canvas units
    float shadowDrop = 8.0f;      // canvas units the shadow sits below the button
    float glossAlpha = 0.20f;     // white over the face's top
    float glossFraction = 0.36f;  // of the face's height
    Colour ink = kInk;
};

// The look's stock buttons.
namespace ButtonLooks {
ButtonLook Blue();    // round buttons: 5CC4FF to 2387F5, lip 1A5CC4
ButtonLook Orange();  // round buttons: FFC23D to FF8A1F, lip D15E12
ButtonLook Reward();  // 9BF046 to 35C23A, lip 18 (9 in the look), 1F8F34; outline 8, radius 64
}  // namespace ButtonLooks

// The gloss over a button's face (its top `glossFraction`, inset by half the outline). Its corners are
// pulled in so the whole gloss lies inside the face's rounded outline, however round the face is.
struct RoundedRect {
    UiRect rect;
    float radius = 0.0f;
};
RoundedRect GlossOf(const UiRect& face, const ButtonLook& look);

class LippedBox : public Graphic {
public:
    explicit LippedBox(ButtonLook look = {}) : look(look) {}
    ButtonLook look;
    float press = 0.0f;  // 0 up .. 1 sunk onto the lip

    // How far the face has sunk, canvas units: content on the face moves down by this much.
    float FaceDrop() const;
    void Populate(UiMesh& mesh) const override;
};

}  // namespace jv
