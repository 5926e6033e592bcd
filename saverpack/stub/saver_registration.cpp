/*
 * Adds the installed screen saver to the "programs:" list of the user's screen saver settings
 * file, or explains how to start it by hand. with_saver_listed edits the text line by line: it
 * finds the list's first line, leaves the text alone when the command already appears, and
 * otherwise inserts an entry right after that line while keeping the backslash continuations
 * intact. register_saver reads the file, applies that edit and writes the result atomically over
 * the file that the settings path resolves to.
 */
#include "saverpack/stub/saver_registration.h"

#include <sys/stat.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <span>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/user_folders.h"

namespace tour::saverpack {

namespace {

constexpr std::string_view kList = "programs:";

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// A carriage return is dropped only at the end, so lines from CRLF files compare like plain ones.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && (is_blank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// A trailing newline adds no empty last line: "a\nb\n" gives two lines, and join_lines puts the
// newline back.
std::vector<std::string> split_lines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        auto end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// A line that starts a resource of its own ("mode: one"), ending a list.
bool starts_resource(std::string_view line) {
    // An indented line continues the previous resource and never starts a new one.
    if (line.empty() || is_blank(line.front())) return false;
    auto colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    // The key before the colon may hold only letters, digits, ".", "_" and "-", so "mode: one"
    // qualifies and a key containing a blank does not.
    for (char c : line.substr(0, colon))
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-')) return false;
    return true;
}

std::string quoted_for_shell(const std::string& word) {
    bool plain = !word.empty();
    for (char c : word)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '.' || c == '_' || c == '-')) plain = false;
    // Paths made only of letters, digits and "/._-" pass unchanged; any other, such as "/home/a
    // b/X.scr", is wrapped in single quotes, with each single quote inside written as '\''.
    if (plain) return word;
    std::string out = "'";
    for (char c : word) {
        if (c == '\'') out += "'\\''";
        else out += c;
    }
    return out + "'";
}

std::string label(std::string_view name) {
    std::string out;
    // Quotes and backslashes are dropped so the name can neither close nor escape the quoted label
    // of the entry.
    for (char c : name)
        if (c != '"' && c != '\\') out += c;
    return out;
}

std::string join_lines(const std::vector<std::string>& lines, bool final_newline) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out += lines[i];
        if (i + 1 < lines.size() || final_newline) out += '\n';
    }
    return out;
}

SaverRegistration result(SaverRegistration::Outcome outcome, const std::filesystem::path& settings,
                         std::string message) {
    return {outcome, settings, std::move(message)};
}

}  // namespace

std::filesystem::path screensaver_settings_file() { return platform::home_folder() / ".xscreensaver"; }

std::string saver_command(const std::filesystem::path& saver) { return quoted_for_shell(saver.string()) + " /s"; }

std::optional<std::string> with_saver_listed(std::string_view settings, std::string_view name,
                                             std::string_view command) {
    std::vector<std::string> lines = split_lines(settings);
    // rfind at position 0 tests that the line begins with "programs:", and only a line that also
    // starts a resource counts.
    std::size_t at = 0;
    while (at < lines.size() && !(starts_resource(lines[at]) && lines[at].rfind(kList, 0) == 0)) ++at;
    if (at == lines.size()) return std::nullopt;
    // An occurrence of the command anywhere in the text counts as listed; returning the text
    // unchanged lets register_saver detect this case by comparison.
    if (settings.find(command) != std::string_view::npos) return std::string(settings);

    // The list continues below its first line when that line ends in "\".
    std::string& head = lines[at];
    const std::string rest(trimmed(std::string_view(head).substr(kList.size())));
    std::vector<std::string> added;
    // The entry ends with a backslash and "n" as two literal characters, written into the file as
    // they stand.
    std::string entry = "\t\"" + label(name) + "\"  " + std::string(command) + "\t\t\t\\n";
    const bool continued = !rest.empty() && rest.back() == '\\';
    if (continued) {
        // The new entry needs a trailing "\" only when further list lines follow it.
        const bool more = at + 1 < lines.size() && !trimmed(lines[at + 1]).empty() && !starts_resource(lines[at + 1]);
        added.push_back(entry + (more ? "\\" : ""));
    } else if (rest.empty()) {
        head = std::string(kList) + "\t\t\\";
        added.push_back(entry);
    } else {  // one entry on the list's own line
        // For example, "programs: foo -root" becomes "programs:" with two TABs and "\", then the
        // new entry ending in "\", then "\tfoo -root" as the last line.
        head = std::string(kList) + "\t\t\\";
        added.push_back(entry + "\\");
        added.push_back("\t" + rest);
    }
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at + 1), added.begin(), added.end());
    const bool final_newline = !settings.empty() && settings.back() == '\n';
    return join_lines(lines, final_newline || settings.empty());
}

SaverRegistration register_saver(const std::filesystem::path& settings, const std::filesystem::path& saver) {
    const std::string how = "The screen saver is " + saver.string() + "\nStart it with: " + saver_command(saver);
    // stat follows links, so a settings file that is a link to a regular file is accepted.
    struct stat st{};
    if (::stat(settings.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return result(SaverRegistration::Outcome::kNoSettings, settings, how);
    std::ifstream in(settings, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.good() && !in.eof())
        return result(SaverRegistration::Outcome::kFailed, settings, settings.string() + " cannot be read.\n" + how);
    const std::string name = saver.stem().string();
    auto listed = with_saver_listed(text, name, saver_command(saver));
    if (!listed) return result(SaverRegistration::Outcome::kNoSettings, settings, how);
    const std::string chosen = "Choose \"" + name + "\" in the screen saver settings.";
    if (*listed == text) return result(SaverRegistration::Outcome::kAlreadyListed, settings, chosen);
    // A settings file that is a link (kept with other dot files) is
    // rewritten where it points.
    std::error_code ec;
    // If canonical fails, the write falls back to the settings path as given; the new file keeps
    // the old one's permission bits, including set-id and sticky bits.
    const std::filesystem::path real = std::filesystem::canonical(settings, ec);
    std::string error = platform::write_file_atomically(
        ec ? settings : real, std::span(reinterpret_cast<const std::uint8_t*>(listed->data()), listed->size()),
        st.st_mode & 07777);
    if (!error.empty())
        return result(SaverRegistration::Outcome::kFailed, settings, settings.string() + ": " + error + "\n" + how);
    return result(SaverRegistration::Outcome::kListed, settings, chosen);
}

}  // namespace tour::saverpack
