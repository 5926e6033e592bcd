#include "builder/preview.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <iostream>

#include "platform/cli.h"
#include "webexport/preview_server.h"

extern char** environ;

namespace tour::builder {

bool open_in_browser(const std::string& address) {
    const char* argv[] = {"xdg-open", address.c_str(), nullptr};
    pid_t pid = 0;
    if (::posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0)
        return false;
    // xdg-open hands the address to the browser and ends; collect it so it
    // leaves no zombie behind.
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int serve_until_interrupted(const std::filesystem::path& folder, const std::string& page, bool open_browser,
                            std::string_view program) {
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    // Blocked before the server thread starts, so only sigwait() sees them.
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
    webexport::PreviewServer server(folder);
    if (!server.ok()) return cli::fail(program, server.error());
    const std::string address = server.address(page);
    std::cout << "Serving the tour at " << address << "  (Ctrl+C stops)" << std::endl;
    if (open_browser && !open_in_browser(address))
        std::cerr << program << ": no browser could be started; open " << address << " by hand\n";
    int signal = 0;
    sigwait(&stop_signals, &signal);
    server.stop();
    return cli::kOk;
}

}  // namespace tour::builder
