// An export is built in a fresh folder beside its target and put in place
// only when it is complete, so a failed export never leaves a half-written
// folder behind, and files that were in the target before and are not part
// of the new export are kept.
#pragma once
#include <filesystem>
#include <string>

namespace tour::webexport {

class StagingFolder {
public:
    // Creates ".<target name>.export-XXXXXX" beside `target` (the parent
    // folder is created when missing). See error() when that failed.
    explicit StagingFolder(const std::filesystem::path& target);
    ~StagingFolder();  // removes the staging folder unless it was committed
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    const std::filesystem::path& path() const { return path_; }

    // Carries over every file of an existing target that the staging folder
    // does not have, then exchanges the two folders in one step and removes
    // the old one. False (with error()) when anything failed before the
    // exchange; the target is then as it was.
    bool commit();

private:
    std::filesystem::path target_;
    std::filesystem::path path_;
    bool committed_ = false;
    std::string error_;
};

}  // namespace tour::webexport
