// The two folder lists of the builder window: the JPEG files and the sound
// files of a chosen folder, by name, sorted without regard to case.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "imaging/decode_picture.h"

namespace tour::builder {

inline constexpr std::size_t kMaxFolderEntries = 2000;

// True when `name` ends in `suffix`, letters compared without regard to case.
bool ends_with_nocase(std::string_view name, std::string_view suffix);

// ".jpg" or ".jpeg" in any case.
bool is_jpeg_name(std::string_view name);
// ".wav", ".mp3" or ".mid" in any case.
bool is_sound_name(std::string_view name);

// The size of a picture file, or nothing when it cannot be read or decoded.
std::optional<imaging::PictureSize> picture_file_size(const std::filesystem::path& file);

// What "Set a check of panorama" lets into the JPEG list: at least 1000
// pixels wide and 400 high, and at least twice as wide as high.
bool looks_like_panorama(imaging::PictureSize size);

// The JPEG files of `folder` (at most 2000); with `check_panoramas` only
// those that looks_like_panorama(). A missing folder gives an empty list.
std::vector<std::string> list_jpeg_files(const std::filesystem::path& folder, bool check_panoramas);

// The WAV, MP3 and MIDI files of `folder` (at most 2000).
std::vector<std::string> list_sound_files(const std::filesystem::path& folder);

// The sizes a custom skin picture may have: 950 x 650 (the rectangular
// "Large" frame) or 935 x 625 (the "Oval" frame).
bool is_custom_skin_size(imaging::PictureSize size);

// The JPEG files of `folder` that have one of those sizes.
std::vector<std::string> list_custom_skins(const std::filesystem::path& folder);

}  // namespace tour::builder
