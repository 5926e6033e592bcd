// The artwork carried by a program, each a named resource (names compared
// without regard to case):
//   SKIN00..SKIN16, OVL_17..OVL_33     skin previews, 200 x 131 24-bit bitmaps
//   SKINJ00..SKINJ16, OVL_J17..OVL_J33 skin pictures, JPEG, stored upside down
//   arrow0..arrow20, object0..object14 hot-spot arrows and object markers
//   map, tour, dleft, ... objprint_e   the player's buttons (artgen/buttons.h)
//   wmin, wmax, wrestore, wexit        its window buttons (artgen/buttons.h)
//   ttitle, LineM, video, mmap,        the pictures of its windows
//   wtitle, patent                     (artgen/window_pictures.h)
//   CURH, OBJECT, autor, MOVE, WAIT    pointers (cursor files)
//   MICO                               the default icon, MOUSE the click sound
//   ARROWG0..ARROWG20, OBJECTG0..14    the web export's arrows and object markers (GIF)
//   PRELOAD, START_LOGO, DELETE        the web export's loading picture, logo (JPEG), short sound
//   NAME, TICK, TICK2, COMBO, CANCEL   the builder's interface sounds (artgen/interface_sounds.h);
//   DELETE, CONFIG, Ok                 it also plays DELETE and the utilities' CONFIG and Ok chimes
//   hot5 .. hotB, QL_KTX_ICON          the hot spot editor's slot pictures and the builder's icon (a PNG)
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "assets/resource_names.h"
#include "platform/embedded_file.h"

namespace tour::assets {

// Every resource, in a fixed order.
std::span<const EmbeddedFile> all();

// The bytes of the resource `name` (any case), or an empty span.
std::span<const std::uint8_t> find(std::string_view name);

// The skin picture (JPEG) and the preview bitmap of a skin named like
// "Skin07" or "ovl_21"; empty for an unknown skin.
std::span<const std::uint8_t> skin_picture(std::string_view skin_name);
std::span<const std::uint8_t> skin_preview(std::string_view skin_name);

}  // namespace tour::assets
