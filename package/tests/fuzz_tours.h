// Small valid tours for the fuzz targets that read tour packages: the seeds
// from which they start (random bytes would never find a marker), and the
// form of their inputs. An input is the tour program, optionally followed
// by the external panorama file and the object file, each behind the part
// token:
//
//   program [PART panorama file [PART object file]]
//
// so one input describes all three files the reader opens together.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tour::package::fuzzing {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::string_view kPartToken = "@@PART@@";

struct TourFiles {
    std::string name;
    Bytes program;
    Bytes panorama_file;  // empty unless the tour keeps its panoramas outside
    Bytes object_file;
};

struct TourParts {
    std::span<const std::uint8_t> program, panorama_file, object_file;
};

// Tours of one, two and three panoramas: pictures inside and in the
// external file, each sound mode, objects of every kind, movie points, a
// map, background sounds, the loading-window word.
std::vector<TourFiles> small_tours();

Bytes join_parts(const TourFiles& tour);
TourParts split_parts(std::span<const std::uint8_t> input);

// The package fuzzer's shorthand: byte 0xF0 + k stands for the marker of
// block kind k and 0xFC for the panorama separator.
Bytes expand_markers(std::span<const std::uint8_t> input);
Bytes shorten_markers(std::span<const std::uint8_t> program);

// The dictionary lines of the package's markers, separator and tokens
// (the markers are joined at run time, never held whole).
std::string package_dictionary();

// Writes `bytes` to `path`; false on failure.
bool write_file(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace tour::package::fuzzing
