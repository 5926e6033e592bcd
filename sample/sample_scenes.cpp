/*
 * Defines the four scene styles of the sample tour and maps a panorama index to a ray function.
 * Each accessor builds its style once in a function-local static, initialised on the first call,
 * and returns a reference that lasts for the program's run. scene_of returns capture-free lambdas
 * that pass rays to room_ray or outdoor_ray with those styles, so indexes 0..3 must follow the
 * order of sample_panoramas.
 */
#include "sample/sample_scenes.h"

#include <cmath>
#include <stdexcept>

namespace tour::sample {

const RoomStyle& hall() {
    static const RoomStyle style = [] {
        RoomStyle r;
        r.name = "HALL";
        // Door fields run wall, along, width, height, leaf: one door on wall 2 (east) 2 m right of
        // its middle and one on wall 3 (south) 2 m left of it. sample_tour reads doors[0] and
        // doors[1] by position for its hot spots.
        r.doors = {{2, 2.0f, 1.0f, 2.1f, 0x7A4A2A}, {3, -2.0f, 1.1f, 2.1f, 0x5E3A22}};
        // Painting fields run wall, along, bottom, width, height, then the two colours.
        r.paintings = {{1, -2.0f, 1.1f, 1.0f, 0.75f, 0x2060C0, 0xF0C040}, {4, 2.0f, 1.1f, 1.0f, 0.75f, 0xC05020, 0xFFF0A0}};
        return r;
    }();
    return style;
}

const RoomStyle& gallery() {
    static const RoomStyle style = [] {
        RoomStyle r;
        r.width = 6;
        r.depth = 8;
        r.height = 3.2f;
        r.walls[0] = 0x138D75;
        r.walls[1] = 0x7D3C98;
        r.walls[2] = 0xCA6F1E;
        r.walls[3] = 0x566573;
        r.labels[0] = "5";
        r.labels[1] = "6";
        r.labels[2] = "7";
        r.labels[3] = "8";
        r.name = "GALLERY";
        r.floor_a = 0xB58A5A;
        r.floor_b = 0x7B5434;
        r.tile = 0.45f;
        r.doors = {{4, -2.4f, 1.0f, 2.1f, 0x7A4A2A}};
        // The order matters: sample_tour places its objects on paintings[0..3] by index, and
        // paintings[1], the widest (1.4 m on wall 2), becomes the picture object.
        r.paintings = {{1, 1.9f, 1.0f, 1.2f, 0.9f, 0x3070B0, 0xF8D048}, {2, -2.2f, 1.0f, 1.4f, 1.0f, 0x40A060, 0xFFE080},
                       {2, 2.4f, 1.0f, 1.0f, 1.2f, 0xA03050, 0xFFD0A0}, {3, 1.8f, 1.0f, 1.2f, 0.9f, 0x6040A0, 0xFFC060}};
        return r;
    }();
    return style;
}

const OutdoorStyle& courtyard() {
    static const OutdoorStyle style = [] {
        OutdoorStyle s;
        // Only boxes[0] has its last field true, and sample_tour places the courtyard's hot spot
        // into the hall in front of boxes[0].
        s.boxes = {{{2, 0, 8}, {7, 4.5f, 12}, 0xC8B89A, true},
                   {{-9, 0, 5}, {-6, 2.2f, 6}, 0x9A8A7A, false},
                   {{4, 0, -6}, {4.4f, 1.2f, -5.6f}, 0x6A6A6A, false}};
        s.trees = {{{-6, 0, 9}, 1.4f}, {{-8, 0, -3}, 1.2f}, {{6, 0, -9}, 1.5f}, {{10, 0, 6}, 1.3f}};
        return s;
    }();
    return style;
}

const OutdoorStyle& garden() {
    static const OutdoorStyle style = [] {
        OutdoorStyle s;
        s.zenith = 0x26386E;
        s.horizon = 0xF2B27A;
        s.ground = 0x4D7330;
        s.grid = 0xF0E0B0;
        s.sun = {-0.95f, 0.16f, 0.2f};
        s.boxes = {{{-3, 0, 6}, {3, 0.9f, 6.6f}, 0xA89880, false}};
        // Trees between the boards, never in front of one.
        const float yaws[] = {30, 58, 122, 150, 212, 238, 303, 331};
        // The distance cycles 7.5, 10 and 12.5 m with k % 3, and so does the second value 1.0,
        // 1.2, 1.4. For k 4 that gives yaw 212, 10 m and 1.2. Each yaw lies 29 to 33 degrees from
        // the nearest of 0, 90, 180 and 270.
        for (int k = 0; k < 8; ++k) {
            const float r = 7.5f + float(k % 3) * 2.5f;
            s.trees.push_back({direction(yaws[k], 0) * r, 1.0f + 0.2f * float(k % 3)});
        }
        return s;
    }();
    return style;
}

Scene scene_of(int index) {
    switch (index) {
        case 0: return [](Vec o, Vec d) { return room_ray(hall(), o, d); };
        case 1: return [](Vec o, Vec d) { return room_ray(gallery(), o, d); };
        case 2: return [](Vec o, Vec d) { return outdoor_ray(courtyard(), o, d); };
        case 3: return [](Vec o, Vec d) { return outdoor_ray(garden(), o, d); };
        // Any index outside 0..3 throws here, including one passed to write_sample_panorama.
        default: throw std::out_of_range("no such sample panorama");
    }
}

}  // namespace tour::sample
