// The builder's interface sounds: short RIFF WAVE files (16-bit mono,
// 22,050 Hz), each a few tones with soft attacks and fades so they never
// click. (The delete sound, DELETE, is the short tick that the web export
// also uses, see web_pictures.h; CONFIG and Ok are the utilities' chimes,
// see chimes.h.)
//   NAME    save, open, compile: a rising two-note chime (0.26 s)
//   TICK    options, folders, tools, exit: a dry tick (0.05 s)
//   TICK2   selecting a panorama: a higher double tick (0.09 s)
//   COMBO   option lists, sounds switched on: a short blip (0.08 s)
//   CANCEL  cancel: two quick falling notes (0.15 s)
#pragma once
#include <string>
#include <vector>

#include "assets/art/file_formats.h"

namespace tour::artgen {

struct SoundFile {
    std::string name;
    art::Bytes bytes;  // a WAVE file
};

std::vector<SoundFile> draw_interface_sounds();

}  // namespace tour::artgen
