#include "player/behaviour/object_opening.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <utility>

#include "platform/file_kinds.h"
#include "platform/web_browser.h"
#include "player/behaviour/tour_folder.h"

namespace tour::player {

namespace fs = std::filesystem;

namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    // Casting to unsigned char first keeps bytes above 127 from reaching tolower as negative
    // values, which it does not accept.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The last four characters, lower-cased ("" when shorter).
std::string ending(std::string_view path) {
    // "a.EXE" gives ".exe"; ".html" gives "html", so web pages are left to is_web_page_file.
    return path.size() < 4 ? std::string() : lower(path.substr(path.size() - 4));
}

bool is_separator(char c) { return c == '\\' || c == '/'; }

// The stored path without its leading "\OBJ\": the object's own file name
// (or its web address).
std::string object_file_name(std::string_view stored) {
    const std::string path = trimmed(stored);
    // Needs more than five characters so that something follows the prefix. Either slash and any
    // case of "obj" match, so "/Obj\page.htm" gives "page.htm".
    if (path.size() > 5 && is_separator(path[0]) && lower(path.substr(1, 3)) == "obj" && is_separator(path[4]))
        return trimmed(std::string_view(path).substr(5));
    return path;
}

// A name given in the tour, taken inside `folder`.
fs::path inside(const fs::path& folder, std::string_view name) {
    std::string relative(name);
    // Leading slashes are dropped because a rooted right-hand side would make folder / relative
    // discard the folder.
    std::replace(relative.begin(), relative.end(), '\\', '/');
    while (!relative.empty() && relative.front() == '/') relative.erase(0, 1);
    return folder / relative;
}

// The folder the tour's folder lies in, without a trailing separator.
fs::path parent_of(const fs::path& tourFolder) {
    fs::path parent = (tourFolder / "..").lexically_normal();
    // "tours/TOUR01/.." normalises to "tours/", whose empty filename is trimmed off to give
    // "tours"; a bare root has no relative part and is kept.
    if (!parent.has_filename() && parent.has_relative_path()) parent = parent.parent_path();
    return parent;
}

std::string two_digits(int n) {
    char text[16];
    // Tour 7 gives "07"; numbers of 100 and up keep all their digits.
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

ObjectPlan program_plan(const ObjectSlot& slot, const fs::path& tourFolder, std::string_view fileName,
                        const fs::path& resolved) {
    ObjectPlan plan;
    plan.title = trimmed(slot.name);
    // Tour 3 with panorama 12 starts <parent>/TOUR03/<stripped name> with the parameters " 12".
    if (slot.tour > 0 && slot.panorama > 0) {
        plan.kind = ObjectKind::TourLink;
        plan.folder = parent_of(tourFolder) / ("TOUR" + two_digits(slot.tour));
        plan.file = inside(plan.folder, fileName).lexically_normal();
        plan.parameters = ' ' + std::to_string(slot.panorama);
        // The link may lead to any program of that tour's folder, never
        // out of it without a question.
        plan.needsConsent = lies_outside(plan.file, plan.folder);
    } else if (slot.tour == 0 && slot.panorama > 0) {
        // The stored file name is ignored here, and needsConsent stays false.
        plan.kind = ObjectKind::MapProgram;
        plan.folder = parent_of(tourFolder);
        plan.file = plan.folder / kMapProgram;
    } else {
        // Any other combination, such as tour 2 with panorama 0 or negative numbers, runs the
        // resolved path itself and asks first if it lies outside the tour folder.
        plan.kind = ObjectKind::Program;
        plan.folder = tourFolder;
        plan.file = resolved.lexically_normal();
        plan.needsConsent = lies_outside(resolved, tourFolder);
    }
    return plan;
}

}  // namespace

std::string trimmed(std::string_view text) {
    // Only spaces, tabs and zero bytes are stripped; newlines stay.
    const auto blank = [](char c) { return c == ' ' || c == '\0' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

bool lies_outside(const fs::path& file, const fs::path& folder) {
    std::error_code ec;
    // weakly_canonical resolves links in the part that exists and normalises the rest, so a file
    // missing from disk can still be tested; any filesystem error counts as outside.
    const fs::path base = fs::weakly_canonical(fs::absolute(folder, ec), ec).lexically_normal();
    if (ec) return true;
    const fs::path target = fs::weakly_canonical(fs::absolute(file, ec), ec).lexically_normal();
    if (ec) return true;
    const fs::path relative = target.lexically_relative(base);
    // Empty means no relation (such as different roots), and "." means the file is the folder
    // itself; both count as outside, as does climbing out through "..".
    return relative.empty() || *relative.begin() == ".." || relative == ".";
}

ObjectPlan plan_object(const ObjectSlot& slot, const fs::path& tourFolder, bool hasObjectFile) {
    ObjectPlan plan;
    plan.title = trimmed(slot.name);
    // A blank name hides the object even when a path is stored.
    if (plan.title.empty() || !hasObjectFile) return plan;
    const std::string fileName = object_file_name(slot.path);
    // An address goes to the browser whatever it ends in.
    if (platform::is_web_address(fileName)) {
        plan.kind = ObjectKind::WebAddress;
        plan.address = fileName;
        return plan;
    }
    // Resolves the whole stored path, prefix included, whereas tour links use only the stripped
    // name.
    const fs::path resolved = tour_file(tourFolder, trimmed(slot.path));
    const std::string ext = ending(resolved.string());
    if (ext == ".exe") return program_plan(slot, tourFolder, fileName, resolved);
    plan.file = resolved;
    // ".swf" wins first, then the page test on the whole path, then the movie test on the ending;
    // anything else becomes a picture.
    if (ext == ".swf") plan.kind = ObjectKind::Flash;
    else if (platform::is_web_page_file(resolved.string())) plan.kind = ObjectKind::WebPage;
    else if (platform::is_movie_file(ext)) plan.kind = ObjectKind::Video;
    else plan.kind = ObjectKind::Picture;
    return plan;
}

void OpenObject(const ObjectSlot& slot, const fs::path& tourFolder, bool hasObjectFile, ObjectActions& actions) {
    const ObjectPlan plan = plan_object(slot, tourFolder, hasObjectFile);
    switch (plan.kind) {
        case ObjectKind::Nothing:
            return;
        case ObjectKind::Flash:
            actions.show_message(kFlashCaption, kFlashMessage);
            return;
        case ObjectKind::TourLink:
        case ObjectKind::MapProgram:
            // A refusal returns before the sound stops, so the panorama keeps playing; the player
            // ends only if the program started.
            if (plan.needsConsent && !actions.allow_program(plan.file)) return;
            actions.stop_panorama_sound();
            if (actions.start_program(plan.file, plan.parameters, plan.folder)) actions.end_player();
            return;
        case ObjectKind::Program:
            if (plan.needsConsent && !actions.allow_program(plan.file)) return;
            actions.stop_panorama_sound();
            // The window is hidden for as long as run_program blocks.
            actions.hide_window();
            actions.run_program(plan.file, plan.folder);  // one that cannot start goes unmentioned
            actions.restore_window();
            return;
        case ObjectKind::WebPage: {
            std::error_code ec;
            // A missing page does nothing; passing the error code keeps is_regular_file from
            // throwing.
            if (fs::is_regular_file(plan.file, ec)) actions.open_web(plan.file.string(), plan.title);
            return;
        }
        case ObjectKind::WebAddress:
            actions.open_web(plan.address, plan.title);
            return;
        case ObjectKind::Video:
            actions.play_video(plan.file);
            return;
        case ObjectKind::Picture:
            actions.show_picture();
            return;
    }
}

std::vector<std::string> parameter_words(std::string_view parameters) {
    std::vector<std::string> words;
    std::string word;
    for (char c : parameters) {
        if (c == ' ' || c == '\t') {
            // exchange moves the word out and leaves it empty; runs of blanks add no empty words.
            if (!word.empty()) words.push_back(std::exchange(word, {}));
        } else {
            word += c;
        }
    }
    // The last word has no blank after it to flush it.
    if (!word.empty()) words.push_back(word);
    return words;
}

}  // namespace tour::player
