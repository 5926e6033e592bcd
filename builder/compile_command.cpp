// ql_ktx compile PROJECT.spi [OUTPUT] [--sound-mode 0|1|2] [--no-about] [--cd] [--test]
//
// Compiles a project (its folder is the project folder) into a tour
// program, prints every file written, and with --cd also builds the
// CD/DVD image; --test runs the compiled tour and waits for it.
#include <cstdio>
#include <ctime>
#include <iostream>
#include <sys/wait.h>
#include <unistd.h>

#include "builder/builtin_resources.h"
#include "builder/commands.h"
#include "compiler/tour_compiler.h"
#include "platform/cli.h"
#include "project/project_file.h"

namespace tour::builder {

namespace {

namespace fs = std::filesystem;
// Names the program in usage and failure messages.
constexpr std::string_view kProgram = "ql_ktx compile";

// An empty output means the default name is chosen once the project's window size is known.
struct CompileArgs {
    fs::path project;
    fs::path output;
    int sound_mode = 0;
    bool cd = false;
    bool test = false;
    bool no_about = false;
};

// Parses the arguments; an empty string on success, otherwise the reason.
std::string parse(const Args& args, CompileArgs& out) {
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--cd") {
            out.cd = true;
        } else if (a == "--test") {
            out.test = true;
        } else if (a == "--no-about") {
            out.no_about = true;
        } else if (a == "--sound-mode" || a.rfind("--sound-mode=", 0) == 0) {
            // "--sound-mode" is 12 characters, so a longer word is the "--sound-mode=V" form and
            // its value starts at 13; the bare form takes the next argument and skips it with ++i,
            // or "" if there is none. "--sound-mode=2" gives "2", and "--sound-mode=" gives "",
            // which is rejected.
            std::string value = a.size() > 12 ? a.substr(13) : (i + 1 < args.size() ? args[++i] : "");
            if (value != "0" && value != "1" && value != "2") return "--sound-mode takes 0, 1 or 2";
            // The value is one checked digit, so subtracting '0' gives 0, 1 or 2.
            out.sound_mode = value[0] - '0';
        } else if (a.size() > 1 && a[0] == '-') {
            return "unknown option '" + a + "'";
        } else {
            positional.push_back(a);
        }
    }
    // One or two positional words: the project, then an optional output.
    if (positional.empty()) return "no project file given";
    if (positional.size() > 2) return "too many arguments";
    out.project = positional[0];
    if (positional.size() == 2) out.output = positional[1];
    return {};
}

// The message box of an outcome as one line: "Caption: text".
std::string one_line(const compiler::CompileMessage& m) {
    std::string line = m.caption + ": ";
    for (std::size_t i = 0; i < m.text.size(); ++i) {
        // Each CR LF pair becomes one space, so "a\r\nb" reads "a b"; a lone CR or LF is kept.
        if (m.text[i] == '\r' && i + 1 < m.text.size() && m.text[i + 1] == '\n') {
            line += ' ';
            ++i;
        } else {
            line += m.text[i];
        }
    }
    return line;
}

// Runs the program from its own folder and waits for it; a failed chdir or exec ends the child
// with 127, and a failed fork or a run that does not exit normally gives -1.
int run_and_wait(const fs::path& program) {
    pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        if (::chdir(program.parent_path().c_str()) != 0) ::_exit(127);
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

int run_compile(const Args& args) {
    if (cli::wants_help(args)) {
        std::cout << "Usage: ql_ktx compile PROJECT.spi [OUTPUT] [--sound-mode 0|1|2] [--no-about] [--cd] [--test]\n"
                     "Compiles the project into a tour program (default: Compiled_tour.EXE, or .SCR for\n"
                     "a screen saver, in the project's folder) with its object file and media folders.\n"
                     "  --sound-mode 0  every sound inside the program (default)\n"
                     "  --sound-mode 1  every sound in the folders SOUND and MP3 beside it\n"
                     "  --sound-mode 2  panorama sounds inside, background sounds in MP3\n"
                     "  --no-about      the tour offers no \"About\" window\n"
                     "  --cd            also build the CD/DVD image in the folder OutputVT\n"
                     "  --test          run the compiled tour and wait for it\n";
        return cli::kOk;
    }
    CompileArgs a;
    if (auto e = parse(args, a); !e.empty()) return cli::bad_usage(kProgram, e);

    project::TourProject project;
    auto read = project::read_project_file(a.project, project);
    if (!read.ok()) return cli::fail(kProgram, read.error);

    // The project folder is the folder holding the project file, made absolute.
    const fs::path project_folder = fs::absolute(a.project).parent_path();
    compiler::CompileSettings settings;
    settings.project_folder = project_folder;
    settings.sound_mode = a.sound_mode;
    settings.about_disabled = a.no_about;
    // Both naming routes take the window size, which decides the program's file name.
    settings.output = a.output.empty() ? compiler::default_tour_output(project_folder, project.windowSize)
                                       : compiler::tour_output_name(fs::absolute(a.output), project.windowSize);
    // The compile gets today's local date.
    const std::time_t now = std::time(nullptr);
    localtime_r(&now, &settings.today);

    BuiltinResources resources;
    auto outcome = compiler::compile_tour(project, settings, resources);
    if (!outcome.ok) return cli::fail(kProgram, one_line(outcome.message));
    for (const auto& f : outcome.written) std::cout << f.string() << '\n';
    // The CD image is built from the compile's file list, so it can only follow a successful
    // compile, and it needs the built-in installer, which is checked first.
    if (a.cd) {
        if (resources.installer().empty())
            return cli::fail(kProgram, "this ql_ktx carries no installer for a CD/DVD image");
        auto image = compiler::build_cd_image(project, settings, outcome.file_list, resources);
        if (!image.ok) return cli::fail(kProgram, one_line(image.message));
        for (const auto& f : image.written) std::cout << f.string() << '\n';
    }
    if (a.test) {
        // Any nonzero result fails the command, -1 from run_and_wait included.
        int status = run_and_wait(settings.output);
        if (status != 0) return cli::fail(kProgram, "the tour ended with status " + std::to_string(status));
    }
    return cli::kOk;
}

}  // namespace tour::builder
