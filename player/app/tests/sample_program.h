// The sample tour as the builder compiles it, for the window tests: the
// sample generator writes it into a folder of the build tree and ql_ktx
// compiles it there.
#pragma once
#include <filesystem>

namespace tour::player::testing {

// Writes the sample tour (1024-pixel panoramas) into `dir`, emptied first,
// and returns the compiled program "dir/SampleTour.EXE".
std::filesystem::path compile_sample_tour(const std::filesystem::path& dir);

// Compiles the project "dir/sample.spi" again into `program`.
bool compile_project(const std::filesystem::path& dir, const std::filesystem::path& program);

}  // namespace tour::player::testing
