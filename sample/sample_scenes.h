// The four scenes of the sample tour.
#pragma once
#include "sample/equirect.h"
#include "sample/outdoor_scene.h"
#include "sample/room_scene.h"

namespace tour::sample {

const RoomStyle& hall();        // doors: east (to the gallery), south (to the courtyard)
const RoomStyle& gallery();     // door: west (to the hall); paintings
const OutdoorStyle& courtyard();  // the house with the hall's door to the north-east
const OutdoorStyle& garden();     // sunset, trees

// The scene of panorama `index` (0..3) and the eye it is seen from.
Scene scene_of(int index);
inline constexpr Vec kEye{0, kEyeHeight, 0};

}  // namespace tour::sample
