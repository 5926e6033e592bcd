// Starting another program as a process of its own, without waiting for it
// (the builder starting its companion programs, a list opening a screen
// saver for viewing), or waiting for it (a tour's program object). A
// program started without waiting is detached: it runs on when the
// starter ends, and the starter never has to collect it.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tour::platform {

// Starts `program` (a path; not searched in PATH unless it has no "/")
// with `arguments`, in `folder` (empty: the current folder). Returns an
// empty string once the program runs, else why it could not be started.
std::string start_detached(const std::filesystem::path& program, const std::vector<std::string>& arguments = {},
                           const std::filesystem::path& folder = {});

// Runs `program` like start_detached but waits until it has ended.
// Empty once it ran (whatever its exit status), else why it could not be
// started.
std::string run_and_wait(const std::filesystem::path& program, const std::vector<std::string>& arguments = {},
                         const std::filesystem::path& folder = {});

// The program `name` in the running program's own folder ("Dirmend" beside
// ql_ktx).
std::filesystem::path sibling_program(std::string_view name);

// Starts the program `name` from the running program's own folder, without
// arguments and without waiting. Empty on success, else the reason.
std::string start_sibling(std::string_view name);

}  // namespace tour::platform
