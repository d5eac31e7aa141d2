#pragma once
// Coaster track swept along a spline: two rails, a spine below them, curved ties and A-frame
// supports down to the ground, with the look's numbers (rails of radius .095, 1.1 apart; spine
// .17, .42 below; ties every .8; supports of radius .15). The track banks into turns, up to 26
// degrees. The mesh is in the spline's space; ground is y = 0 there.
//
// TrackFrameAt gives the rails' frame at a point, so that carts ride on the same banking as the
// track they sit on.
//
// A long track is drawn in parts, so that what lies behind the camera or outside a shadow map is left
// out of it: the parts of one spline, built at one detail, meet without a seam.

#include "art/Palette.h"
#include "engine/animation/Spline.h"
#include "engine/render/MeshData.h"

namespace art {

struct TrackSettings {
    float railRadius = 0.095f;      // metres
    float railGap = 1.1f;           // metres between the rails' centres
    float spineRadius = 0.17f;      // metres
    float spineDrop = 0.42f;        // metres below the rails' centre line
    float tieSpacing = 0.8f;        // metres along the track
    float supportRadius = 0.15f;    // metres
    float supportSpacing = 7.0f;    // metres along the track between A-frames
    float supportSpread = 0.9f;     // metres either side of the track at the ground
    float minSupportHeight = 0.6f;  // metres: lower track rests on its spine
    float maxBankDegrees = 26.0f;
    float bankPerTurn = 55.0f;   // degrees of bank per radian a metre of turning
    float sampleSpacing = 0.5f;  // metres between swept rings at detail 1
    Colour rails = Palette::Candy.red;
    Colour spine = Palette::Candy.purple;
    Colour ties = Palette::Cream;
    Colour supports = Palette::Candy.blue;
};

struct TrackFrame {
    glm::vec3 position{0.0f};  // between the rails
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};  // banked
    glm::vec3 right{1.0f, 0.0f, 0.0f};
};

// A stretch of a track, as fractions of its spline.
struct TrackPart {
    float from = 0.0f;
    float to = 1.0f;
};

TrackFrame TrackFrameAt(const jv::Spline& spline, float fraction, const TrackSettings& settings = {});
jv::MeshData BuildTrack(const jv::Spline& spline, const TrackSettings& settings, float detail, TrackPart part = {});

}  // namespace art
