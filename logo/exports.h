/* The functions the logo converter's library (liblogoconv.so) offers to
   other programs, with C linkage and the names they look for. */
#ifndef TOUR_LOGO_EXPORTS_H
#define TOUR_LOGO_EXPORTS_H

#ifdef __cplusplus
extern "C" {
#endif

#define TOUR_LOGO_EXPORT __attribute__((visibility("default")))

/* The code that lets LOGOCONV open the window. */
#define LOGOCONV_RUN 2572

/* Opens the logo converter's window and returns when it closes, with the
   exit status; with any code other than LOGOCONV_RUN it returns -1 at once.
   `reserved` is not used. */
TOUR_LOGO_EXPORT int LOGOCONV(int reserved, int code);

/* The system's JPEG writer, as the builder's library offers it: path,
   pixels (blue, green, red rows bottom first, each padded to 4 bytes),
   width, height, bits per pixel (24 or 32; 0 means 32), quality 50..100
   (others mean 75). Returns 0, or -1 when nothing could be written. */
TOUR_LOGO_EXPORT int JPEGMAIN(const char* path, const void* pixels, int width, int height, int bitsPerPixel,
                              int quality);

#ifdef __cplusplus
}
#endif

#endif
