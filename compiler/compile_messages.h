// The texts and captions of the compiler's message boxes.
#pragma once
#include <string_view>

namespace tour::compiler::messages {

inline constexpr std::string_view kNoPanoramas = "Don't selected panoramic files for project";
inline constexpr std::string_view kNoPanoramasCaption = "Error #001";
inline constexpr std::string_view kSoundCountDiffers = "Quantity of panoramas no equally to Sound files";
inline constexpr std::string_view kSoundCountCaption = "Error #002";
// Ends in CRLF, so text appended after it starts on a new line.
inline constexpr std::string_view kFileNotFound = "File not found\r\n";
inline constexpr std::string_view kPanoramaPathError = "Panorama Path Error";
inline constexpr std::string_view kWavePathError = "Wave Path Error";
inline constexpr std::string_view kBackgroundPathError = "BGSound Path Error";
inline constexpr std::string_view kObjectPathError = "Object Path Error";
// A prefix: build_cd_image appends the error text and shows it with kRunTimeCaption.
inline constexpr std::string_view kRunTimeError = "EX Error: ";
inline constexpr std::string_view kRunTimeCaption = "Compile error";
inline constexpr std::string_view kSuccess = "Successful compilation";
inline constexpr std::string_view kSuccessCaption = "Finish";
// The doubled backslash shows as a single one, as in "CD\DVD".
inline constexpr std::string_view kImageDone = "Building CD\\DVD Image of Virtual Tour completed successfully";
inline constexpr std::string_view kImageCaption = "Virtual Tour Setup";

}  // namespace tour::compiler::messages
