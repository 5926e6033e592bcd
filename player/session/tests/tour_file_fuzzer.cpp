// Hostile tour files (the program, its external panorama file and its
// object file, in the form of fuzz_tours.h): reading the package,
// describing it, loading every panorama and drawing a small frame must
// never crash or read out of bounds. Pictures are decoded by a stand-in so the fuzzer spends its time
// on the package, not on the picture decoder (which has its own fuzzer).
#include <cstddef>
#include <cstdint>
#include <span>

#include "package/tests/fuzz_tours.h"
#include "player/session/tour_info.h"
#include "player/session/tour_session.h"

namespace {
tour::player::SourceImage small_picture(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 2) return {};
    const std::int32_t w = 1 + bytes[0] % 64, h = 1 + bytes[1] % 32;
    return tour::player::make_source_image(w, h, std::vector<std::uint32_t>(std::size_t(w) * h, bytes.size()));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tour::player;
    static TourSession* session = [] {
        auto* s = new TourSession;
        s->decode = small_picture;
        set_view_size(s->view.buffers, 24, 16);
        return s;
    }();
    const auto parts = tour::package::fuzzing::split_parts(std::span(data, size));
    session->firstLoad = true;
    if (!read_package_bytes(*session, parts.program, parts.panorama_file, parts.object_file).ok()) return 0;
    (void)tour_info_json(session->package);
    for (std::int32_t p = 1; p <= session->tour.count && p <= 4; ++p) {
        GoToPanorama(*session, p, 0);
        RenderFrame(session->view);
    }
    return 0;
}
