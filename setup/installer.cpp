/*
 * Writes a checked package into its tour folder below the chosen parent. install_package refuses
 * an existing folder unless replacement is confirmed, and it checks every record before it writes
 * anything. It then opens the tour folder once, and FolderWriter makes the standard folders and
 * each packed file through descriptors beneath that folder. Each file goes to a hidden temporary
 * name, is filled in batches of records with gathered writes, and is renamed over its final name
 * only on success. Skips, failures and a damaged tail are collected and become the end message.
 */
#include "setup/installer.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include "platform/open_beneath.h"
#include "setup/record_name.h"
#include "setup/unique_fd.h"

namespace tour::setup {

namespace {

// At least one character is kept, so "/" stays "/", while "/opt//" becomes "/opt".
std::string strip_trailing_separators(std::string text) {
    while (text.size() > 1 && (text.back() == '/' || text.back() == '\\')) text.pop_back();
    return text;
}

// The folders every tour gets, relative to the install folder.
std::vector<std::string> standard_folders(const PackageHeader& h) {
    // A program tour gets only OBJ; a web tour with panorama_count 3 also gets Panoramas/PANO1
    // through Panoramas/PANO3.
    if (!h.web_tour) return {"OBJ"};
    std::vector<std::string> folders = {"OBJ", "Sound", "Panoramas", "Thumb"};
    for (std::int32_t k = 1; k <= h.panorama_count; ++k)
        folders.push_back("Panoramas/PANO" + std::to_string(k));
    return folders;
}

// Writes every piece, continuing after short writes.
bool write_gathered(int fd, iovec* pieces, std::size_t count) {
    while (count > 0) {
        ssize_t n = ::writev(fd, pieces, static_cast<int>(count));
        if (n < 0 && errno == EINTR) continue;
        // A write of zero bytes counts as failure, so the loop cannot spin without progress.
        if (n <= 0) return false;
        auto left = static_cast<std::size_t>(n);
        // Drops the pieces written whole and trims the first partly written one. With pieces of
        // 100 and 100 bytes and n = 150, the first piece is dropped and the second starts 50 bytes
        // in with 50 left. The caller's iovec array is changed in place.
        while (count > 0 && left >= pieces->iov_len) {
            left -= pieces->iov_len;
            ++pieces;
            --count;
        }
        if (count > 0) {
            pieces->iov_base = static_cast<std::uint8_t*>(pieces->iov_base) + left;
            pieces->iov_len -= left;
        }
    }
    return true;
}

struct WriteError {
    bool refused = false;  // a symbolic link or an escape on the way
    std::string reason;
};

WriteError error_from_errno(const std::string& what) {
    WriteError e;
    // ELOOP and EXDEV mark a refused path, which install_package files under skipped instead of
    // failed.
    e.refused = errno == ELOOP || errno == EXDEV;
    e.reason = e.refused ? "leads through a symbolic link" : what + ": " + std::strerror(errno);
    return e;
}

// Writes files below one open install folder.
class FolderWriter {
public:
    explicit FolderWriter(int root) : root_(root) {}

    // Opens (and creates) the folders of `segments` except the last `keep`.
    UniqueFd open_parent(const std::vector<std::string>& segments, WriteError& error,
                         std::size_t keep = 1) {
        // Works on a duplicate, so the returned descriptor can be closed by its owner while root_
        // stays open.
        UniqueFd current(::dup(root_));
        // Makes every segment except the last keep. For {"Panoramas", "PANO1", "a.jpg"} with keep
        // 1 it returns PANO1; with keep 0 it also makes and returns the last folder.
        for (std::size_t i = 0; i + keep < segments.size(); ++i) {
            UniqueFd next(platform::make_folder_beneath(current.get(), segments[i].c_str()));
            if (!next.valid()) {
                error = error_from_errno("cannot make the folder " + segments[i]);
                return {};
            }
            current = std::move(next);
        }
        return current;
    }

    // Writes one packed file from its records.
    bool write_file(const PackageReader& package, const PackedFile& file, mode_t mode,
                    const std::function<void()>& after_record, WriteError& error) {
        std::vector<std::string> segments = install_segments(file.name);
        UniqueFd folder = open_parent(segments, error);
        if (!folder.valid()) return false;
        const std::string& leaf = segments.back();
        std::string temp = temporary_name(leaf);
        // O_EXCL makes creation fail rather than reuse a name that already exists.
        UniqueFd out(platform::open_beneath(folder.get(), temp.c_str(),
                                            O_WRONLY | O_CREAT | O_EXCL, mode));
        if (!out.valid()) {
            error = error_from_errno("cannot create");
            return false;
        }
        bool good = copy_records(package, file, out.get(), after_record, error);
        // The mode is set again after writing because the creation mode given to open is reduced
        // by the umask.
        if (good && ::fchmod(out.get(), mode) != 0) {
            error = error_from_errno("cannot set its mode");
            good = false;
        }
        // The descriptor is released so it is closed once, here, and the close result is checked,
        // since a delayed write error can surface there.
        if (::close(out.release()) != 0 && good) {
            error = error_from_errno("cannot write");
            good = false;
        }
        // Renaming within the same folder descriptor swaps the new file in over any earlier copy
        // in one step.
        if (good && ::renameat(folder.get(), temp.c_str(), folder.get(), leaf.c_str()) != 0) {
            error = error_from_errno("cannot put in place");
            good = false;
        }
        // On any failure the temporary file is removed, and an earlier copy under the leaf name is
        // left untouched.
        if (!good) ::unlinkat(folder.get(), temp.c_str(), 0);
        return good;
    }

private:
    std::string temporary_name(const std::string& leaf) {
        // The hidden name is at most 215 characters: a dot, the first 200 characters of the leaf,
        // ".part-" and eight random hex digits.
        std::string name = ".";
        name.append(leaf, 0, 200);
        name.append(".part-");
        for (int i = 0; i < 8; ++i) name += "0123456789abcdef"[random_() % 16];
        return name;
    }

    // Copies a file's records in batches: one read and one gathered write
    // for up to kBatch records.
    bool copy_records(const PackageReader& package, const PackedFile& file, int out,
                      const std::function<void()>& after_record, WriteError& error) {
        for (std::uint64_t r = 0; r < file.record_count; r += kBatch) {
            // The last batch may be short: 70 records are copied as 32, 32 and 6.
            std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(kBatch, file.record_count - r));
            // batch_ is reused for every batch of every file and holds kBatch records.
            std::span<std::uint8_t> bytes(batch_.data(), count * kRecordSize);
            if (!package.read_records(file.first_record + r, bytes)) {
                error = {false, "cannot read its records from the package"};
                return false;
            }
            iovec pieces[kBatch];
            for (std::size_t i = 0; i < count; ++i) {
                SetupRecord rec = decode_record(
                    std::span<const std::uint8_t, kRecordSize>(bytes.data() + i * kRecordSize, kRecordSize));
                // iovec takes a non-const pointer, but writev only reads through it.
                pieces[i] = {const_cast<std::uint8_t*>(rec.data.data()), rec.data.size()};
            }
            if (!write_gathered(out, pieces, count)) {
                error = error_from_errno("cannot write");
                return false;
            }
            // Progress moves only after a batch is written, so it advances in steps of up to
            // kBatch records.
            for (std::size_t i = 0; i < count; ++i) after_record();
        }
        return true;
    }

    static constexpr std::size_t kBatch = 32;
    std::vector<std::uint8_t> batch_ = std::vector<std::uint8_t>(kBatch * kRecordSize);
    int root_;
    std::minstd_rand random_{std::random_device{}()};
};

// With problem_count 14 and 10 listed problems, the message ends with "(4 more damaged records)".
std::string damaged_message(const PayloadCheck& check) {
    std::string message = kFileDamaged;
    for (const auto& p : check.problems) message += "\n" + p;
    if (check.problem_count > check.problems.size())
        message += "\n(" + std::to_string(check.problem_count - check.problems.size()) +
                   " more damaged records)";
    return message;
}

// With 12 files of which 9 were written, the message says "3 of 12 files were not installed.",
// then names each skipped and each failed file.
std::string end_message(const InstallResult& r, std::size_t file_count) {
    if (r.complete()) return kInstallCompleted;
    std::string message = "Installing the Virtual Tour was not complete: ";
    message += std::to_string(file_count - r.files_written) + " of " +
               std::to_string(file_count) + " files were not installed.";
    for (const auto& s : r.skipped) message += "\nskipped " + s;
    for (const auto& f : r.failed) message += "\nfailed " + f;
    if (r.tail_bytes > 0)
        message += "\nThe package ends in " + std::to_string(r.tail_bytes) +
                   " damaged bytes after its last whole record; the last file may be short.";
    return message;
}

}  // namespace

std::filesystem::path install_folder_for(const std::filesystem::path& parent,
                                         const std::string& tour_name) {
    return std::filesystem::path(strip_trailing_separators(parent.string())) / tour_name;
}

InstallResult install_package(const PackageReader& package, const InstallRequest& request) {
    InstallResult result;
    const PackageHeader& h = package.header();
    // The folder is set before any check, so every outcome can name it.
    result.folder = install_folder_for(request.parent, h.tour_name);
    if (!package.ok()) {
        result.message = package.problem();
        // outcome keeps its default, kDamaged, on this path.
        return result;
    }
    std::error_code ec;
    // symlink_status counts a symbolic link in the folder's place as existing. Without a
    // confirm_replace callback, an existing folder is always refused.
    if (std::filesystem::exists(std::filesystem::symlink_status(result.folder, ec)) &&
        !(request.confirm_replace && request.confirm_replace())) {
        result.outcome = InstallResult::Outcome::kRefused;
        return result;
    }
    // Every record head is checked before anything is made on disk, so a damaged package creates
    // no folder.
    PayloadCheck check = package.check_payload();
    if (!check.sound()) {
        result.message = damaged_message(check);
        return result;
    }
    result.tail_bytes = check.tail_bytes;

    // Errors from making the parents and the folder are ignored here. The open below is the single
    // test, and O_NOFOLLOW makes it fail when the folder is a symbolic link.
    std::filesystem::create_directories(result.folder.parent_path(), ec);
    ::mkdir(result.folder.c_str(), 0755);
    UniqueFd root(::open(result.folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!root.valid()) {
        result.outcome = InstallResult::Outcome::kNoFolder;
        result.message = "cannot make the folder " + result.folder.string() + ": " +
                         std::strerror(errno);
        return result;
    }
    // From here on the outcome is kInstalled even if every file fails; complete() tells the cases
    // apart.
    result.outcome = InstallResult::Outcome::kInstalled;
    FolderWriter writer(root.get());
    // A folder that cannot be made is recorded, but the files are still attempted.
    for (const auto& folder : standard_folders(h)) {
        WriteError error;
        writer.open_parent(install_segments(folder), error, 0);
        if (!error.reason.empty())
            (error.refused ? result.skipped : result.failed).push_back(folder + ": " + error.reason);
    }

    std::uint64_t done = 0;
    auto after_record = [&] {
        ++done;
        // The total is h.record_count, the number of whole records in the payload.
        if (request.progress) request.progress(done, h.record_count);
    };
    // Replacing never deletes anything: files already in the folder that the package does not hold
    // are left in place.
    for (const auto& file : check.files) {
        bool start = file.name == h.start_file;
        // Only the start file of a program tour is made executable.
        mode_t mode = (start && !h.web_tour) ? 0755 : 0644;
        WriteError error;
        std::uint64_t done_before = done;
        bool written = writer.write_file(package, file, mode, after_record, error);
        if (written) {
            ++result.files_written;
            result.start_file_written = result.start_file_written || start;
        } else {
            (error.refused ? result.skipped : result.failed).push_back(file.path + ": " + error.reason);
            // A failed file's records still count as done, so progress reaches the total.
            done = done_before + file.record_count;
            if (request.progress) request.progress(done, h.record_count);
        }
        if (request.file_done) request.file_done(file, written);
    }
    result.message = end_message(result, check.files.size());
    return result;
}

}  // namespace tour::setup
