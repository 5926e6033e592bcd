// The hot-spot arrow pictures and the object markers (their names and
// counts are in assets/resource_names.h): 52 x 52 palette-index pictures that use only
// three indices, 0x00 (outline), 0x77 (body) and 0xFF (transparent). The
// player stamps them into the panorama in its own colours.
//
// Arrows lie on the floor, seen in perspective from a standing viewer: the
// foot of the arrow is the middle of the bottom row, "forward" points into
// the picture, and a dark side face gives the arrow a little thickness.
//
//   0 forward            7 back              13/14 curve right / left
//   1/2 half right/left  8 double chevron    15/16 U-turn right / left
//   3/4 right / left     9/10 chevrons r/l   17 triple chevron
//   5/6 back right/left  11 wide  12 slim    18 ring with arrow
//                                            19/20 slightly right / left
//
// Object markers are upright rounded squares with a symbol: 0 picture,
// 1 film, 2 play, 3 globe, 4 link, 5 program, 6 information, 7 music,
// 8 camera, 9 document, 10 text, 11 star, 12 map pin, 13 door, 14 speech.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace tour::artgen {

inline constexpr int kMarkerSize = 52;
inline constexpr std::uint8_t kOutline = 0x00, kBody = 0x77, kClear = 0xFF;

// 52 * 52 indices, top row first.
std::vector<std::uint8_t> arrow_picture(int n);
std::vector<std::uint8_t> object_picture(int n);

// The palette the pictures are stored with: greys, with the body index red
// for arrows or yellow for object markers so the files read well on their own.
std::array<std::uint32_t, 256> marker_palette(bool object);

}  // namespace tour::artgen
