/* The functions the builder's shared library (libql_ktx.so) offers to
   other programs, with C linkage and the names other tools look for.
   Byte strings are returned as a pointer and a length; the bytes stay
   valid while the library is loaded. A missing resource gives NULL and
   length 0. */
#ifndef TOUR_BUILDER_EXPORTS_H
#define TOUR_BUILDER_EXPORTS_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

#define TOUR_EXPORT __attribute__((visibility("default")))

/* The highest skin number of the catalogue: 33 (skins 0 to 33). */
TOUR_EXPORT int GETSKINCOUNT(void);

/* The skin picture (JPEG) named `name` ("SKINJ07", "Ovl_j21"; case does not
   matter). The name of a skin's picture is its list name's first four
   characters, "j", and its last two ("Skin07" -> "Skinj07"). */
TOUR_EXPORT const unsigned char* GETSKIN(const char* name, size_t* length);

/* Carried program n: 0 gives the tour player's bytes; others nothing. */
TOUR_EXPORT const unsigned char* GETEXE(int n, size_t* length);

/* Writes a picture as a baseline JPEG file: path, pixels (blue, green, red
   rows bottom first, each padded to 4 bytes), width, height, bits per pixel
   (24 or 32; 0 means 32), quality 50..100 (others mean 75). Returns 0, or
   -1 when nothing could be written (an existing file is then intact). */
TOUR_EXPORT int JPEGMAIN(const char* path, const void* pixels, int width, int height, int bitsPerPixel,
                         int quality);

#ifdef __cplusplus
}
#endif

#endif
