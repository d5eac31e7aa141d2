#pragma once
// The meshes of the micro games' 3D sets that the art kit has no piece for: the prize wheels, the button
// props, the chest room's chests with lids that open, the room itself and the key slots. Each is built
// once and shared. Metres; fronts face -Z (the camera).

#include "art/MeshCache.h"
#include "art/Palette.h"

namespace Metagame::meshes {

inline constexpr float kWheelRadius = 2.2f;  // metres, to the rim
inline constexpr float kSliceDegrees = 60.0f;

// One slice of a wheel: a 60-degree wedge centred on +Y, its face towards -Z.
art::SharedMesh Wedge(art::Colour colour, int variant);
// The wheel's gold rim with bulbs, and its hub.
art::SharedMesh Rim(art::Colour rim, art::Colour bulbs);
art::SharedMesh Hub();
// The pointer that sits over the wheel's top, tip down.
art::SharedMesh Pointer();
// The wheel's stand: two legs from the ground to the hub at `hubHeight`.
art::SharedMesh Stand(float hubHeight);
// A big round push button on a base.
art::SharedMesh ButtonProp(art::Colour face);
// A chest's body and its lid (hinged at the back edge, at the origin), plain or the rewarded one.
art::SharedMesh ChestBody(bool rewarded);
art::SharedMesh ChestLid(bool rewarded);
// The room: a floor, a back wall with stripes and two side curtains.
art::SharedMesh RoomFloor();
art::SharedMesh RoomWalls();
// A round paved square for a set to stand on.
art::SharedMesh Plaza();
// A key slot's frame.
art::SharedMesh SlotFrame();

}  // namespace Metagame::meshes
