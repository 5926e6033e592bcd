/*
 * Builds a desktop entry's text. Each command argument is quoted by exec_argument, and the joined
 * command is then escaped again by escape_value like every other string value.
 * write_desktop_launcher writes the text through write_file_atomically with mode 0755, so a
 * failure leaves any previous launcher intact. open_document_command returns a command list rather
 * than running it.
 */
#include "platform/desktop_launcher.h"

#include <span>

#include "platform/atomic_file.h"

namespace tour::platform {

namespace {

// A value of a string key: backslash, newline, tab and carriage return
// are written as escapes.
std::string escape_value(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

// One argument of Exec=: quoted when it holds a reserved character, with
// ", `, $ and \ escaped inside the quotes; % is doubled in any case.
std::string exec_argument(std::string_view arg) {
    const std::string_view reserved = " \t\n\"'\\><~|&;$*?#()`=";
    // An empty argument is quoted so that it stays one argument, "", instead of vanishing.
    bool quote = arg.empty() || arg.find_first_of(reserved) != std::string_view::npos;
    std::string out = quote ? "\"" : "";
    for (char c : arg) {
        // A percent sign is doubled even inside quotes, so that it is not read as a field code.
        if (c == '%') {
            out += "%%";
            continue;
        }
        if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) out += '\\';
        out += c;
    }
    if (quote) out += '"';
    return out;
}

}  // namespace

std::string desktop_entry_text(const DesktopLauncher& launcher) {
    std::string exec;
    for (const auto& arg : launcher.command) {
        if (!exec.empty()) exec += ' ';
        exec += exec_argument(arg);
    }
    std::string text = "[Desktop Entry]\n";
    text += "Type=Application\n";
    text += "Version=1.0\n";
    text += "Name=" + escape_value(launcher.name) + "\n";
    text += "Comment=" + escape_value(launcher.comment) + "\n";
    // The command is escaped twice. For the argument a\b, exec_argument gives "a\\b", and
    // escape_value then doubles each backslash, giving "a\\\\b".
    text += "Exec=" + escape_value(exec) + "\n";
    text += "Path=" + escape_value(launcher.working_folder.string()) + "\n";
    text += "Terminal=false\n";
    return text;
}

std::string write_desktop_launcher(const std::filesystem::path& file,
                                   const DesktopLauncher& launcher) {
    std::string text = desktop_entry_text(launcher);
    return write_file_atomically(
        file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), 0755);
}

std::vector<std::string> open_document_command(const std::filesystem::path& document) {
    return {"xdg-open", document.string()};
}

}  // namespace tour::platform
