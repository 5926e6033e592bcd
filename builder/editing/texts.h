// The builder window's own texts: captions, message boxes and dialog
// titles, used exactly as they stand.
#pragma once
#include <string_view>

namespace tour::builder::texts {

inline constexpr std::string_view kProgramCaption = "QL_KTX virtual tour builder";
inline constexpr std::string_view kProjectCaption = "New Project = ";  // + the project file

// The three message box captions; the tests build Message values with these strings as the
// caption.
inline constexpr std::string_view kWarning = "Warning";
inline constexpr std::string_view kError = "Error";
inline constexpr std::string_view kInformation = "Information";

// Texts marked "+" are prefixes, and the file, path or reason is appended after their line break.
inline constexpr std::string_view kNotPanorama = "Current image is not a panorama:\r\n";  // + file
// The exact wording that the object editor and map picker tests expect when a project has no
// panoramas.
inline constexpr std::string_view kNoPanoramas = "Don't selected panoramic files for project";
inline constexpr std::string_view kChoosePanorama = "Please choose any panorama in project list.";

// The folder names are the subfolders a local project uses, and the tabs line up their
// descriptions.
inline constexpr std::string_view kLocalSaveWarning =
    "The file of a project must set in a local root folder\r\n"
    "Other files from the project set in folders:\r\n"
    "-----------------------------------------------\r\n"
    "\\QLF\\\t\tPanoramas\r\n"
    "\\WAV\\\t\tWave sound\r\n"
    "\\MAP\\\t\tMap\r\n"
    "\\OBJ\\\t\tObjects\r\n"
    "\\BGSOUND\\\tBackground sound\r\n"
    "\\AVI\\\t\tVideo files for a hot spot\r\n";

inline constexpr std::string_view kExitQuestion = "Are you sure?";
inline constexpr std::string_view kExitCaption = "Exit QL_KTX";
inline constexpr std::string_view kSaveChangesQuestion =
    "The project has changed since it was last saved.\r\nSave the changes?";

inline constexpr std::string_view kRenameTitle = "Rename pano in a project";
inline constexpr std::string_view kRenameLabel = "Set new name:";
inline constexpr std::string_view kRenameCancel = "Cansel";
inline constexpr std::string_view kRenameExists = "A file of that name already exists:\r\n";  // + path
inline constexpr std::string_view kRenameFailed = "The panorama file could not be renamed:\r\n";  // + reason
inline constexpr std::string_view kRenameFolder = "The new name must not contain a folder separator.";

inline constexpr std::string_view kOpenFailed = "The project could not be opened:\r\n";  // + reason
inline constexpr std::string_view kSaveFailed = "The project could not be saved:\r\n";    // + reason
inline constexpr std::string_view kRecentMissing = "The project file does not exist:\r\n";  // + path

inline constexpr std::string_view kReplaceImage = "Replace existing copy of autorun.exe ?";
inline constexpr std::string_view kNoTerminal =
    "No terminal program was found: install x-terminal-emulator or set TERMINAL.";
inline constexpr std::string_view kNoWebPage =
    "This project has no web page yet: it is set in the Title window.";

// Dialog titles and filters.
inline constexpr std::string_view kSelectJpegDir = "Select JPEG DIR";
inline constexpr std::string_view kSelectSoundDir = "Select Sound DIR";
// Each filter names both the upper- and the lower-case ending.
inline constexpr std::string_view kProjectFilter = "Project (*.SPI *.spi)";
// Upper case, as in the tour.SPI file the map tests save.
inline constexpr std::string_view kProjectExtension = ".SPI";
// There are two output kinds, a program and a screen saver, and each has its own filter and save
// title.
inline constexpr std::string_view kTourFilterExe = "QL Virtual Tour Files (*.EXE *.exe)";
inline constexpr std::string_view kTourFilterScr = "QL Virtual Tour Files (*.SCR *.scr)";
inline constexpr std::string_view kSaveTourExe = "Save Virtual Tour [PE/EXE]";
inline constexpr std::string_view kSaveTourScr = "Save Virtual Tour [ScreenSaver]";
inline constexpr std::string_view kSelectIcon = "Select a custom Icon";
inline constexpr std::string_view kIconFilter = "Custom Icon (*.ICO *.ico)";

// The hot spot editor.
inline constexpr std::string_view kEditorTitle = "Virtual Tour Hot Spot Editor";
inline constexpr std::string_view kArrowChooserTitle = "Select Hot Spot Image";

// The tour map.
inline constexpr std::string_view kTourMapTitle = "Tour Map";
// Shared by the map picker's label and the object editor's preview caption when a picture is
// refused.
inline constexpr std::string_view kBadMapPicture = "Bad format (or size) of the image";
// What the map picker's process() returns when no picture is loaded.
inline constexpr std::string_view kChooseMap = "Choose the picture of the map in the list.";
inline constexpr std::string_view kMapPathRefused = "The map's file name cannot be kept in the project:\r\n";  // + path
inline constexpr std::string_view kSelectDirectory = "Select directory";
// The hover title is kTourMapTitle + kMapHoverX + x + kMapHoverY + y. For (120, 45) that gives
// "Tour Map:  Screen xPos = 120 yPos = 45", with the double space.
inline constexpr std::string_view kMapHoverX = ":  Screen xPos = ";
inline constexpr std::string_view kMapHoverY = " yPos = ";
inline constexpr std::string_view kNoMap = "Empty";

}  // namespace tour::builder::texts
