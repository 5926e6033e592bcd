// A small web server for previewing an export in the desktop's browser:
// it listens on 127.0.0.1 only, on a free port the system picks, answers
// GET and HEAD for the files below one folder, and refuses every path that
// would leave that folder (".." segments, symbolic links, encoded slashes).
// Requests are served one at a time on the server's own thread.
#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

namespace tour::webexport {

class PreviewServer {
public:
    // Opens the folder and starts listening; see ok() and error().
    explicit PreviewServer(const std::filesystem::path& folder);
    ~PreviewServer();  // stops the server
    PreviewServer(const PreviewServer&) = delete;
    PreviewServer& operator=(const PreviewServer&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    std::uint16_t port() const { return port_; }
    // "http://127.0.0.1:<port>/" followed by `page`.
    std::string address(std::string_view page = {}) const;

    void stop();

private:
    void serve();
    void answer(int client);

    int folder_ = -1;
    int listener_ = -1;
    int wake_[2] = {-1, -1};
    std::uint16_t port_ = 0;
    std::string error_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

// The request path as a relative file name below the folder ("" for "/",
// which means index.html), or nothing when it is not acceptable. Percent
// escapes are decoded; the query and fragment are dropped.
bool request_file(std::string_view target, std::string& relative);

// The Content-Type of a file name.
std::string_view content_type(std::string_view name);

}  // namespace tour::webexport
