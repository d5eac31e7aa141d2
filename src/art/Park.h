#pragma once
// The park's pieces, each a mesh built at a detail factor: attractions, scenery and the small props
// that games hand out. Pieces stand on y = 0 with their front towards -Z (the camera). Sizes are in
// metres and fixed by the look; only colours and small variations follow the seed. ParkPiece()
// shares each (piece, seed, detail) mesh through the mesh cache.

#include <cstdint>
#include <string_view>

#include <glm/glm.hpp>

#include "art/MeshBuilder.h"
#include "art/MeshCache.h"
#include "art/Palette.h"
#include "engine/render/MeshData.h"

namespace art {

enum class Piece {
    Tent,         // 12 stripes, concave roof, scalloped hem, pennant
    Tree,         // a ball plus three at .65 size
    FerrisStand,  // A-frames and hub; the wheel turns on top of it
    FerrisWheel,  // rim and spokes, centred on its hub at the origin, turning about Z
    FerrisCabin,  // hangs below its pivot at the origin; stays upright as the wheel turns
    Castle,
    Bunting,  // one 6 m span of flags on a sagging string, hung at y = 0
    Cloud,    // flat-bottomed, unlit-looking puffs
    Lamp,
    Fence,    // one 2 m section
    Stall,    // counter, striped poles and a scalloped awning framing a 1.9 m opening, close to the camera
    Ground,   // 24 x 24 m of two-tone paving
    Grass,    // a 90 m wide lawn around the paving
    Path,     // a 1.2 m wide ring path of radius 6
    Water,    // a 5 m pond
    Balloon,  // 0.72 m tall at full size, its knot at the origin, string below
    Coin,
    Key,
    Chest,
    Pump,  // the balloon pump, a dial on its front and a handle on top
    Mole,  // rises out of a hole from y = 0
    MoleHole,
    Bench,
    Cart,         // a coaster cart with two seats, its floor's middle at the origin, facing +Z (along the track)
    Hedge,        // one 2 m section of round, flowering bushes, 0.7 m high, along X
    Hills,        // a 160 m row of low, rolling hills along X, up to 12 m high: the horizon behind a park
    Conifer,      // a fir of three tiers, about 3 m tall
    Carousel,     // a 3.6 m wide merry-go-round with a striped canopy, seats on poles
    StallFrame,   // the stall's poles and awning without its counter, for a game's own cabinet or booth
    Skyline,      // a 28 m band of close-set trees far behind the attractions, a hot-air balloon hanging over it
    BalloonTray,  // a 0.5 m tray of spare balloons, not yet filled, for a balloon stall's counter
};
inline constexpr int kPieceCount = 31;

inline constexpr float kPavingHalfSide = 12.0f;  // metres: Piece::Ground reaches this far either side of its origin
inline constexpr int kFerrisCabins = 12;
// Where cabin `index` hangs on the wheel, in the wheel's frame (metres).
glm::vec3 FerrisCabinPivot(int index);
std::string_view PieceName(Piece piece);

// Built fresh; `seed` picks colours and small variations. The far form (see Form) is for a piece
// standing beyond FarFormFrom() of the camera.
jv::MeshData BuildPiece(Piece piece, std::uint32_t seed, float detail, Form form = Form::Near);
// Built once and shared.
SharedMesh ParkPiece(Piece piece, std::uint32_t seed, float detail, Form form = Form::Near);

// A rectangle of ground, (x, z) in metres, in the frame of the piece laid over or under it.
struct GroundRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
};

// The paving square (Piece::Ground) less every tile that lies wholly inside `covered`, where a game lays
// its own ground over it: those tiles would be drawn and never seen. Built once and shared; null where
// `covered` takes in the whole square.
SharedMesh PavingAround(GroundRect covered, float detail);

// The balloon's colour, so that a game's bar can show a matching icon.
Colour BalloonColour(std::uint32_t seed);

}  // namespace art
