// Writes small, valid tour files into a folder: the seeds from which the
// tour file fuzzer starts (random bytes would never find the markers).
#include <fstream>
#include <string>

#include "package/byte_sink.h"
#include "package/package_writer.h"

// Takes exactly one argument, the folder; it returns 2 on wrong usage, 1 when a tour cannot be
// written or saved, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) return 2;
    // Three tours, named tour1 to tour3, with one, two and three panoramas.
    for (int n = 1; n <= 3; ++n) {
        tour::package::TourProgram program;
        const std::string player = "player";
        program.player = std::span(reinterpret_cast<const std::uint8_t*>(player.data()), player.size());
        for (int p = 0; p < n; ++p) {
            tour::package::PanoramaBlocks b;
            // Panorama p's picture is 2 + p copies of one letter, so the pictures differ in both
            // size and content.
            b.picture = std::string(static_cast<std::size_t>(2 + p), static_cast<char>('A' + p));
            b.sound = std::string(p ? "SOUND\\s.wav" : "RIFF");
            b.start_yaw = 40 * p;
            b.text = "text";
            b.name = "pano" + std::to_string(p);
            b.map_position = tour::package::map_position(5 * p, 7);
            tour::package::HotSpotTable t;
            // The hot spot's target (p + 1) % n + 1 is the next panorama, wrapping around: with n
            // = 3, panoramas 1, 2 and 3 lead to 2, 3 and 1; with n = 1 it leads back to itself.
            t.spots[0] = {10, 5, 90, (p + 1) % n + 1, "go", 1, {}};
            t.pitch = 5.0f * p;
            b.hot_spots = tour::package::encode_hot_spot_table(t);
            b.movie = p == 1 ? "m.avi" : "";
            program.panoramas.push_back(b);
        }
        program.background_sounds.push_back(std::string("MP3\\bg.mp3"));
        program.options.panorama_count = n;
        program.options.ZOM = n + 2;
        program.options.ANG = 70.0f;
        program.options.sound_mode = n - 1;
        tour::package::MemorySink sink;
        // An empty message means the writer succeeded; any other text stops the run with 1.
        if (!tour::package::write_tour_program(sink, program).empty()) return 1;
        std::ofstream out(std::string(argv[1]) + "/tour" + std::to_string(n), std::ios::binary);
        out.write(reinterpret_cast<const char*>(sink.bytes().data()), static_cast<std::streamsize>(sink.bytes().size()));
        // The stream is checked after the write, so a folder that cannot be written fails the run.
        if (!out) return 1;
    }
    return 0;
}
