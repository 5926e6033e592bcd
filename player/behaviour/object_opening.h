// What a click on an object marker opens. The stored path's last four
// characters choose the kind: ".swf" a Flash movie (which this platform
// cannot play: a message says so), ".exe" a program, ".htm" (or ".html")
// a web page, a video ending the video player, a web address the browser,
// anything else the object's picture. Programs follow three rules: a tour link
// (tour and panorama number above 0) starts the program of another
// installed tour in "..\TOURnn" at that panorama and ends this player; a
// panorama number alone starts the map program "..\startMAP.exe" and
// ends the player; any other program runs while the player window hides,
// and the player waits for it.
//
// `OpenObject` decides and drives `ObjectActions`, which the program's
// windows implement (tests use a recording fake).
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tour::player {

// One object slot as the player opens it (texts as stored in the tour).
struct ObjectSlot {
    std::string path;  // "\OBJ\" + file name, or "\OBJ\" + a web address
    std::string name;
    std::string tooltip;
    std::string longText;
    int tour = 0;      // linked tour number of a program object
    int panorama = 0;  // linked panorama number of a program object
};

enum class ObjectKind {
    Nothing,     // blank name, or a tour without an object file
    Flash,       // ".swf"
    Program,     // ".exe" run while the player hides and waits
    TourLink,    // ".exe" of another tour: "..\TOURnn\name" + " " + panorama
    MapProgram,  // ".exe" with panorama > 0 and tour 0: "..\startMAP.exe"
    WebPage,     // ".htm" or ".html" beside the tour
    WebAddress,  // "http://..." or "https://..."
    Video,       // a movie ending (platform::is_movie_file)
    Picture,     // anything else: the picture in the object file
};

struct ObjectPlan {
    ObjectKind kind = ObjectKind::Nothing;
    std::string title;           // the object's name, trimmed
    std::filesystem::path file;  // the program, page or video to open
    std::string address;         // WebAddress: the address
    std::filesystem::path folder;  // where a program starts
    std::string parameters;        // TourLink: " " + panorama number
    // A program outside the tour's folder that the viewer must allow
    // first (a tour link or the map program inside its own folder needs
    // no question: that is how installed tours lead to each other).
    bool needsConsent = false;
};

// The text of the Flash message.
inline constexpr const char* kFlashCaption = "FLASH MX Error";
inline constexpr const char* kFlashMessage = "Please install ShockwaveFlash player";
inline constexpr const char* kMapProgram = "startMAP.exe";

// Text trimmed of zero bytes and blanks at both ends.
std::string trimmed(std::string_view text);

// True when `file` does not lie inside `folder` (after "." and ".." and,
// where they exist on disk, links are resolved).
bool lies_outside(const std::filesystem::path& file, const std::filesystem::path& folder);

// What object `slot` of a tour in `tourFolder` opens; `hasObjectFile`
// false (the tour has none) opens nothing.
ObjectPlan plan_object(const ObjectSlot& slot, const std::filesystem::path& tourFolder, bool hasObjectFile);

// What the windows do for an object.
class ObjectActions {
public:
    virtual ~ObjectActions() = default;
    virtual void show_message(const std::string& caption, const std::string& text) = 0;
    // Asks the viewer whether `program`, outside the tour's folder, may run.
    virtual bool allow_program(const std::filesystem::path& program) = 0;
    // Stops the panorama's sound ("Stop WAVE", "Close WAVE").
    virtual void stop_panorama_sound() = 0;
    // Starts `program` in `folder` with the command-line tail `parameters`
    // and returns at once; false when it could not be started.
    virtual bool start_program(const std::filesystem::path& program, const std::string& parameters,
                               const std::filesystem::path& folder) = 0;
    // Closes the player window, which ends the player.
    virtual void end_player() = 0;
    virtual void hide_window() = 0;
    // Runs `program` in `folder` and returns when it has ended; false when
    // it could not be started.
    virtual bool run_program(const std::filesystem::path& program, const std::filesystem::path& folder) = 0;
    virtual void restore_window() = 0;
    // Opens a page or address in the desktop's browser, without waiting.
    virtual void open_web(const std::string& target, const std::string& title) = 0;
    // Plays a video and returns when it has ended.
    virtual void play_video(const std::filesystem::path& file) = 0;
    // Opens the picture window of the object (nothing when the object file
    // holds no picture for it, or it does not decode).
    virtual void show_picture() = 0;
};

// Opens the object: carries out `plan_object` through `actions`.
void OpenObject(const ObjectSlot& slot, const std::filesystem::path& tourFolder, bool hasObjectFile,
                ObjectActions& actions);

// The words of a command-line tail (" 7" -> {"7"}), split at blanks.
std::vector<std::string> parameter_words(std::string_view parameters);

}  // namespace tour::player
