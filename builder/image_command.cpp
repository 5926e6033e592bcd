// `ql_ktx image ...`: the picture tools of the builder.
//   image size FILE                       prints "W H"
//   image encode IN OUT.jpg [--quality Q] any JPEG, GIF or BMP to a JPEG
//   image viewer PANO.jpg DIR             DIR/front.jpg and DIR/preload.jpg
//   image thumbnail PANO.jpg OUT.jpg      the 480 x 216 thumbnail
#include <charconv>
#include <filesystem>
#include <iostream>

#include "builder/commands.h"
#include "imaging/decode_picture.h"
#include "imaging/file_bytes.h"
#include "imaging/image_ops.h"
#include "imaging/jpeg_encoder.h"
#include "platform/cli.h"

namespace tour::builder {

namespace {

// The prefix of usage messages; read and decode failures use the plain "ql_ktx" instead.
constexpr const char* kProgram = "ql_ktx image";

void print_usage() {
    std::cout << "Usage: ql_ktx image size FILE\n"
                 "       ql_ktx image encode IN OUT.jpg [--quality Q]\n"
                 "       ql_ktx image viewer PANO.jpg DIR\n"
                 "       ql_ktx image thumbnail PANO.jpg OUT.jpg\n"
                 "size prints the width and height of a JPEG, GIF or BMP picture; encode writes\n"
                 "any of them as a JPEG (quality 50..100, default 75); viewer writes the web\n"
                 "viewer's DIR/front.jpg and DIR/preload.jpg (making DIR if needed); thumbnail\n"
                 "writes the 480 x 216 thumbnail of a panorama.\n";
}

// Prints the size read by picture_size, without the command itself decoding the pixels.
int size_command(const Args& a) {
    if (a.size() != 1) return cli::bad_usage(kProgram, "size takes one FILE");
    std::vector<std::uint8_t> bytes;
    if (!imaging::read_file_bytes(a[0], bytes)) return cli::fail("ql_ktx", "cannot read " + a[0]);
    auto size = imaging::picture_size(bytes);
    if (!size) return cli::fail("ql_ktx", "not a picture that can be decoded: " + a[0]);
    std::cout << size->width << ' ' << size->height << '\n';
    return cli::kOk;
}

int encode_command(const Args& a) {
    std::vector<std::string> files;
    int quality = 75;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == "--quality") {
            if (i + 1 >= a.size()) return cli::bad_usage(kProgram, "--quality needs a number");
            const std::string& q = a[++i];
            // from_chars must consume the whole argument: "80x" is refused, and so are numbers
            // outside 50..100.
            auto [end, ec] = std::from_chars(q.data(), q.data() + q.size(), quality);
            if (ec != std::errc{} || end != q.data() + q.size() || quality < 50 || quality > 100)
                return cli::bad_usage(kProgram, "--quality takes a number from 50 to 100");
        } else if (a[i].starts_with("--")) {
            return cli::bad_usage(kProgram, "unknown option '" + a[i] + "'");
        } else {
            files.push_back(a[i]);
        }
    }
    // Exactly two file arguments are needed, in order IN then OUT.
    if (files.size() != 2) return cli::bad_usage(kProgram, "encode takes IN and OUT.jpg");
    std::vector<std::uint8_t> bytes;
    if (!imaging::read_file_bytes(files[0], bytes)) return cli::fail("ql_ktx", "cannot read " + files[0]);
    // Decoded to 32-bit pixels and handed to the JPEG writer as the encoder's source.
    auto image = imaging::decode_picture(bytes, imaging::PixelFormat{32, true});
    if (!image) return cli::fail("ql_ktx", "not a picture that can be decoded: " + files[0]);
    const imaging::ImageWrite written = imaging::write_jpeg_file(files[1], imaging::source_of(*image), quality);
    if (!written.ok()) return cli::fail("ql_ktx", written.message);
    return cli::kOk;
}

int viewer_command(const Args& a) {
    if (a.size() != 2) return cli::bad_usage(kProgram, "viewer takes PANO.jpg and DIR");
    std::error_code ec;
    // Creating the folder may fail; the error is ignored, and a real problem then surfaces when
    // the images are written.
    std::filesystem::create_directories(a[1], ec);  // a missing DIR is made
    const imaging::ImageWrite written = imaging::write_viewer_images(a[0], a[1]);
    if (!written.ok()) return cli::fail("ql_ktx", written.message);
    return cli::kOk;
}

int thumbnail_command(const Args& a) {
    if (a.size() != 2) return cli::bad_usage(kProgram, "thumbnail takes PANO.jpg and OUT.jpg");
    const imaging::ImageWrite written = imaging::MakeThumbnail(a[0], a[1]);
    if (!written.ok()) return cli::fail("ql_ktx", written.message);
    return cli::kOk;
}

}  // namespace

int run_image(const Args& args) {
    if (cli::wants_help(args)) {
        print_usage();
        return cli::kOk;
    }
    if (args.empty()) return cli::bad_usage(kProgram, "no image command given");
    // The subcommand name is dropped, so each subcommand sees only its own arguments.
    const Args rest(args.begin() + 1, args.end());
    if (args[0] == "size") return size_command(rest);
    if (args[0] == "encode") return encode_command(rest);
    if (args[0] == "viewer") return viewer_command(rest);
    if (args[0] == "thumbnail") return thumbnail_command(rest);
    // Unknown subcommands are reported with their name.
    return cli::bad_usage(kProgram, "unknown image command '" + args[0] + "'");
}

}  // namespace tour::builder
