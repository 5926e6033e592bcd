/*
 * Builds an export in a hidden folder beside its target and puts it in place in one step. The
 * constructor makes the folder with mkdtemp, and the caller writes the export into path(). When
 * the target is missing, commit() renames the folder onto it. When a target folder exists,
 * commit() first carries every entry the new export lacks from the old folder into the staging
 * folder, using hard links where it can, then swaps the two folders with renameat2 and deletes
 * what is now the old copy. Unless commit() succeeds, the destructor removes the staging folder.
 */
#include "webexport/staging_folder.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

namespace tour::webexport {

namespace fs = std::filesystem;

namespace {

// Makes `to` hold the same file as `from`: a hard link when both lie on one
// file system, else a copy. Symbolic links are copied as links.
void carry(const fs::path& from, const fs::path& to, std::error_code& ec) {
    // symlink_status judges a link by itself and not by what it points to. Without it, a link to a
    // folder would be rebuilt as a real folder.
    const auto status = fs::symlink_status(from, ec);
    if (ec) return;
    if (fs::is_symlink(status)) {
        fs::copy_symlink(from, to, ec);
    } else if (fs::is_directory(status)) {
        // Only the empty folder is made here. carry_over then visits its entries and carries each
        // one on its own.
        fs::create_directory(to, ec);
    } else if (fs::is_regular_file(status)) {
        // A hard link shares the file's data, so nothing is copied. It can fail, for example
        // across file systems, and then the error is cleared and a full copy is tried. Other kinds
        // of entry fall through with no error and are not carried.
        fs::create_hard_link(from, to, ec);
        if (ec) {
            ec.clear();
            fs::copy_file(from, to, ec);
        }
    }
}

// Every entry of `old_folder` that `staging` lacks, carried into `staging`.
std::string carry_over(const fs::path& old_folder, const fs::path& staging) {
    std::error_code ec;
    // With directory_options::none the walk does not follow links to folders, and any read error
    // ends the loop with ec set.
    fs::recursive_directory_iterator it(old_folder, fs::directory_options::none, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const fs::path relative = it->path().lexically_relative(old_folder);
        const fs::path there = staging / relative;
        std::error_code exists_ec;
        // A missing entry is not an error here: exists() on the status is false. For example, if
        // the old folder holds images/a.jpg and notes.txt and the new one holds images/b.jpg, then
        // images is looked into, and a.jpg and notes.txt are carried.
        const auto status = fs::symlink_status(there, exists_ec);
        if (fs::exists(status)) {
            // A folder of the new export: look inside it; anything else was replaced.
            if (!fs::is_directory(status) || it->is_symlink()) it.disable_recursion_pending();
            continue;
        }
        carry(it->path(), there, ec);
        if (ec) return "cannot keep " + it->path().string() + ": " + ec.message();
        // A carried link is not walked into, so the link's target is never copied.
        if (it->is_symlink()) it.disable_recursion_pending();
    }
    // Only errors from reading the old folder reach this point, because a failed carry returned
    // earlier.
    if (ec) return "cannot read " + old_folder.string() + ": " + ec.message();
    return {};
}

}  // namespace

// "/out/web/" normalizes to a path with an empty filename, so the trailing separator is dropped to
// give "/out/web". Its filename then names the staging folder.
StagingFolder::StagingFolder(const fs::path& target) : target_(fs::absolute(target).lexically_normal()) {
    if (target_.filename().empty()) target_ = target_.parent_path();
    std::error_code ec;
    // A failure here is left for mkdtemp to report.
    fs::create_directories(target_.parent_path(), ec);
    std::string name = ".";
    name += target_.filename().string();
    name += ".export-XXXXXX";
    const std::string pattern = (target_.parent_path() / name).string();
    // mkdtemp replaces the XXXXXX in place, so it needs a writable, nul-terminated buffer rather
    // than the string's own data.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) {
        error_ = "cannot create a folder beside " + target_.string() + ": " + std::strerror(errno);
        return;
    }
    path_ = buffer.data();
}

StagingFolder::~StagingFolder() {
    // After a commit, path_ names either the target itself or a folder that was already removed,
    // so there is nothing left to delete.
    if (committed_ || path_.empty()) return;
    std::error_code ec;
    fs::remove_all(path_, ec);
}

bool StagingFolder::commit() {
    if (!ok()) return false;
    std::error_code ec;
    const auto status = fs::symlink_status(target_, ec);
    if (!fs::exists(status)) {
        if (::rename(path_.c_str(), target_.c_str()) != 0) {
            error_ = "cannot put the export in place at " + target_.string() + ": " + std::strerror(errno);
            return false;
        }
        committed_ = true;
        return true;
    }
    // A file or a link at the target is refused rather than replaced.
    if (!fs::is_directory(status) || fs::is_symlink(status)) {
        error_ = target_.string() + " exists and is not a folder";
        return false;
    }
    // Carrying over comes before the swap, so on failure the target is untouched and the
    // destructor removes the half-filled staging folder.
    if (auto e = carry_over(target_, path_); !e.empty()) {
        error_ = e;
        return false;
    }
    // RENAME_EXCHANGE swaps two existing paths in one step, so a reader of the target sees either
    // the whole old export or the whole new one.
    if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, target_.c_str(), RENAME_EXCHANGE) != 0) {
        error_ = "cannot put the export in place at " + target_.string() + ": " + std::strerror(errno);
        return false;
    }
    committed_ = true;
    // Errors while removing the old copy are ignored, because the new export is already in place.
    fs::remove_all(path_, ec);  // now the previous folder; everything in it was carried over
    return true;
}

}  // namespace tour::webexport
