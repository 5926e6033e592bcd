// Installing the screen saver of a setup program: its bytes are copied into
// the per-user programs folder as "<setup program's name up to its first
// ".">.scr", made executable, under a temporary name first and renamed into
// place, so an interrupted installation never leaves half a screen saver.
#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "saverpack/stub/saver_payload.h"

namespace tour::saverpack {

inline constexpr const char* kReplaceQuestion = "Repalce existing copy ?";
inline constexpr const char* kSetupCompleted = "Screen Saver setup successfully completed!";

// "Harbour.scr" for the setup program "/media/usb/Harbour.exe" (and for
// "Harbour.v2.exe"); "Screensaver.scr" when the name has nothing before
// its first ".".
std::string saver_file_name(const std::filesystem::path& setup_program);

struct SaverInstall {
    enum class Outcome {
        kInstalled,
        kRefused,  // the screen saver exists and was not to be replaced
        kFailed,   // nothing was changed; see message
    };
    Outcome outcome = Outcome::kFailed;
    std::filesystem::path target;
    std::string message;
};

// Copies the payload of `setup_program` (found by find_saver_payload) into
// `folder` (created when missing). `confirm_replace` is asked when the
// screen saver exists already.
SaverInstall install_saver(const std::filesystem::path& setup_program, const SaverPayload& payload,
                           const std::filesystem::path& folder, const std::function<bool()>& confirm_replace);

}  // namespace tour::saverpack
