#include "assets/art/jpeg_file.h"

#include <turbojpeg.h>

#include <stdexcept>

#include "assets/art/file_formats.h"

namespace tour::art {

void write_jpeg(const std::string& path, const Image& img, int quality, bool upside_down) {
    const auto pixels = to_bgr_bottom_up(img);
    const int stride = int(pixels.size() / std::size_t(img.height));
    tjhandle tj = tjInitCompress();
    if (!tj) throw std::runtime_error("JPEG encoder unavailable");
    unsigned char* out = nullptr;
    unsigned long size = 0;
    const int flags = upside_down ? 0 : TJFLAG_BOTTOMUP;
    const int rc = tjCompress2(tj, pixels.data(), img.width, stride, img.height, TJPF_BGR, &out,
                               &size, TJSAMP_444, quality, flags);
    if (rc != 0) {
        tjDestroy(tj);
        throw std::runtime_error("JPEG encoding failed");
    }
    const Bytes bytes(out, out + size);
    tjFree(out);
    tjDestroy(tj);
    write_file(path, bytes);
}

}  // namespace tour::art
