// The texts of the object editor, the slot choosers, the panorama movie
// dialog and the title information dialog, used exactly as they stand.
#pragma once
#include <string_view>

namespace tour::builder::texts {

// The object editor.
inline constexpr std::string_view kObjectEditorTitle = "Object";
// Shown under the preview whenever no picture refusal applies. Selecting a file, typing a
// different path and adding a link all restore it.
inline constexpr std::string_view kPreviewCaption = "Object";
// Set by show_picture when the file cannot be read or decoded, or is under 100 x 100.
inline constexpr std::string_view kBadPicture = "Bad format (or size) of the image";
// Returned by both play and ok when the trimmed path box is empty.
inline constexpr std::string_view kChooseObjectFile = "Choose the name of a file in a list of objects.";
// Returned by ok when the trimmed title is empty.
inline constexpr std::string_view kAddObjectName = "Please add object a name.";
inline constexpr std::string_view kIconChooserTitle = "Choose an image of Object icon";
// add_html_link puts this text into the path box for the author to complete.
inline constexpr std::string_view kLinkStart = "http://";
inline constexpr std::string_view kMainTextLabel = "Main text,\r5000 symbols";
// Paired with kFlashCaption in the error message that play returns for a ".swf" object.
inline constexpr std::string_view kFlashMissing = "Please install ShockwaveFlash player";
inline constexpr std::string_view kFlashCaption = "FLASH MX Error";
// The trailing CR LF puts the appended reason on a line of its own. kBrowserFailed works the same
// way with the address.
inline constexpr std::string_view kProgramFailed = "The program could not be started:\r\n";  // + reason
inline constexpr std::string_view kBrowserFailed = "No web browser could be opened for:\r\n";  // + address

// Tooltips of the object editor's controls.
inline constexpr std::string_view kTipFileList = "Select an object";
inline constexpr std::string_view kTipPlay = "Preview an Object (AVI,MPG,SWF,HTML,EXE)";
inline constexpr std::string_view kTipAddLink = "Add Html link as Object";
inline constexpr std::string_view kTipBrowse = "Choose the object (AVI,MPG,JPG,SWF,EXE,HTML)";
inline constexpr std::string_view kTipPath = "Path for the Object";
// Each "\\" in the source is one backslash in the shown tooltip.
inline constexpr std::string_view kTipName = "Set\\change the name\\title of Object";
inline constexpr std::string_view kTipText = "Set\\change the text for JPG Object";
inline constexpr std::string_view kTipMainText = "Set\\change object main text";
inline constexpr std::string_view kTipTour = "Select a tour for transition";
inline constexpr std::string_view kTipPanorama = "Select a pano for transition";
inline constexpr std::string_view kTipAddName = "Change the title as the name of object";
inline constexpr std::string_view kTipIcon = "Choose an image of Object icon";

// The slot choosers.
inline constexpr std::string_view kObjectChooserTitle = "Objects";
inline constexpr std::string_view kMovieChooserTitle = "Movie Points";
inline constexpr std::string_view kTipAddObject = "Add Object on current panorama";
inline constexpr std::string_view kTipDeleteObject = "Delete current Object";

// The panorama movie dialog.
inline constexpr std::string_view kMovieDialogTitle = "Add Multimedia in Hot Spot";
inline constexpr std::string_view kMovieList = "Multimedia files";
inline constexpr std::string_view kNoMovieSelected = "Preview movie file is not selected";
// The CR LF splits this message into two lines.
inline constexpr std::string_view kMovieNeedsPanorama =
    "Choose a panorama from the project listbox\r\nPanoramas must be added in the project.";

// The title information dialog.
inline constexpr std::string_view kTitleInfoTitle = "Virtual Reality";

}  // namespace tour::builder::texts
