/*
 * Holds the recent paths in memory and maps them to and from one fixed block of kSlots slots, each
 * kSlotWidth bytes padded with blanks. load reads at most one block and hands it to from_bytes,
 * and save writes bytes(), which is always a whole block, through AtomicFile.
 */
#include "project/recent_projects.h"

#include <algorithm>
#include <fstream>

#include "platform/atomic_file.h"
#include "project/fixed_text.h"

namespace tour::project {

void RecentProjects::add(std::string_view path) {
    std::string entry(trim_text(path));
    // The view has length 3, so the NUL is searched for too; a plain literal would stop before it.
    bool one_line = entry.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
    if (entry.empty() || entry.size() > kSlotWidth || !one_line) return;
    std::erase(paths_, entry);
    paths_.insert(paths_.begin(), std::move(entry));
    if (paths_.size() > static_cast<std::size_t>(kSlots)) paths_.resize(kSlots);
}

std::string RecentProjects::bytes() const {
    std::string out(kSlots * kSlotWidth, ' ');
    // add and from_bytes keep each path at most kSlotWidth bytes, so a path never spills into the
    // next slot.
    for (std::size_t i = 0; i < paths_.size(); ++i) out.replace(i * kSlotWidth, paths_[i].size(), paths_[i]);
    return out;
}

RecentProjects RecentProjects::from_bytes(std::string_view bytes) {
    RecentProjects list;
    for (int slot = 0; slot < kSlots; ++slot) {
        std::size_t at = static_cast<std::size_t>(slot) * kSlotWidth;
        if (at >= bytes.size()) break;
        std::string_view entry = trim_text(bytes.substr(at, kSlotWidth));
        // A slot is one path: a line break or a NUL inside ends it.
        entry = entry.substr(0, entry.find_first_of(std::string_view("\r\n\0", 3)));
        // Blank or repeated slots are skipped, so a slot's index need not match the list position.
        if (!entry.empty() && std::find(list.paths_.begin(), list.paths_.end(), entry) == list.paths_.end())
            list.paths_.emplace_back(entry);
    }
    return list;
}

RecentProjects RecentProjects::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::string bytes(kSlots * kSlotWidth, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // gcount trims the buffer to what was read, so a short file yields only the slots it holds.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return from_bytes(bytes);
}

std::string RecentProjects::save(const std::filesystem::path& file) const {
    std::string data = bytes();
    platform::AtomicFile out(file);
    if (out.write(data) && out.commit()) return {};
    return "cannot save " + file.string() + ": " + out.error();
}

}  // namespace tour::project
