/*
 * Runs the setup program from the command line. It reads --target DIR and --yes, builds the places
 * for run_stub from the program's own file, the target folder and the daemon's settings file, and
 * turns the flow's outcome into an exit code. A TerminalUi gathers every message run_stub tells
 * into one string. That string is printed on success or becomes the error text on failure, and the
 * --yes flag answers the replace question.
 */
#include "saverpack/stub/stub_command.h"

#include <iostream>

#include "platform/cli.h"
#include "saverpack/stub/saver_registration.h"
#include "saverpack/stub/stub_flow.h"

namespace tour::saverpack {

namespace {

constexpr const char* kHelp =
    "Usage: SETUP                        install the screen saver (with messages)\n"
    "       SETUP --target DIR [--yes]   install it into DIR without a window; --yes\n"
    "                                    replaces a screen saver of the same name\n"
    "The screen saver is the file behind this setup program. Installed, it is listed\n"
    "in ~/.xscreensaver when that file exists.\n";

// Tells on the terminal; says yes to replacing only when told to.
class TerminalUi : public StubUi {
public:
    explicit TerminalUi(bool yes) : yes_(yes) {}
    void tell(Kind, const std::string& text) override { said_ += text; }
    bool ask_replace() override { return yes_; }
    void play_sound() override {}
    const std::string& said() const { return said_; }

private:
    bool yes_;
    std::string said_;
};

}  // namespace

int run_stub_command(const std::vector<std::string>& args, const std::filesystem::path& own_file) {
    // The setup program's file name, which the tests show as the prefix of failure messages such
    // as "Tiny.EXE: Screen Saver file Error".
    const std::string program = own_file.filename().string();
    if (cli::wants_help(args)) {
        std::cout << kHelp;
        return cli::kOk;
    }
    bool yes = false;
    std::string target;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--yes") {
            yes = true;
        } else if (args[i] == "--target" && i + 1 < args.size() && !args[i + 1].empty()) {
            target = args[++i];
        } else {
            return cli::bad_usage(program, "unknown argument '" + args[i] + "'");
        }
    }
    // Running with no arguments at all also ends here, because target stays empty.
    if (target.empty()) return cli::bad_usage(program, "give --target DIR");
    TerminalUi ui(yes);
    StubPlaces places{own_file, target, screensaver_settings_file()};
    // kNoSaver and kFailed both leave their text in ui.said(), so the final fail reports exactly
    // what the flow told.
    switch (run_stub(places, ui)) {
        case StubOutcome::kInstalled:
            std::cout << ui.said() << '\n';
            return cli::kOk;
        case StubOutcome::kRefused:
            // run_stub tells nothing on a refusal, so this message is built here, naming the
            // folder and the flag that would replace the saver.
            return cli::fail(program, "the screen saver exists in " + target + "; not replaced (--yes replaces it)");
        case StubOutcome::kNoSaver:
        case StubOutcome::kFailed:
            break;
    }
    return cli::fail(program, ui.said());
}

}  // namespace tour::saverpack
