/*
 * Serves an export folder over HTTP on a loopback port chosen by the system, so the tour can be
 * previewed in a browser. The constructor opens the folder and the listening socket, then starts
 * one thread running serve. serve accepts one connection at a time and passes it to answer. answer
 * reads the request head and checks the method. It maps the target to a relative path with
 * request_file, opens that path beneath the folder's descriptor and streams the file back. stop
 * wakes the thread through a pipe and joins it; the destructor calls it before closing the
 * descriptors.
 */
#include "webexport/preview_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/file_kinds.h"
#include "platform/open_beneath.h"

namespace tour::webexport {

namespace {

// Upper bound on the request head. A longer head is answered with 431.
constexpr std::size_t kMaxRequest = 16 * 1024;

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Sends until every byte is out and retries on EINTR. MSG_NOSIGNAL turns a closed peer into a
// false result instead of SIGPIPE.
bool send_all(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

void send_status(int client, int code, std::string_view reason) {
    // The body repeats the status line, for example "404 Not Found\n", and Content-Length is its
    // size (14 here).
    const std::string body = std::to_string(code) + " " + std::string(reason) + "\n";
    const std::string head = "HTTP/1.1 " + std::to_string(code) + " " + std::string(reason) +
                             "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
                             "\r\nConnection: close\r\n\r\n";
    send_all(client, head.data(), head.size());
    send_all(client, body.data(), body.size());
}

}  // namespace

bool request_file(std::string_view target, std::string& relative) {
    // The query and fragment are cut off first, so "/a%20b.html?x=1" yields "a b.html".
    target = target.substr(0, target.find_first_of("?#"));
    if (target.empty() || target.front() != '/') return false;
    std::string decoded;
    for (std::size_t i = 0; i < target.size(); ++i) {
        if (target[i] == '%') {
            // An escape needs two more characters, so a "%4" at the end of the target is rejected.
            if (i + 2 >= target.size()) return false;
            const int hi = hex_value(target[i + 1]), lo = hex_value(target[i + 2]);
            if (hi < 0 || lo < 0) return false;
            const char c = static_cast<char>(hi * 16 + lo);
            if (c == '/' || c == '\\' || c == '\0') return false;  // no slash may hide in an escape
            decoded += c;
            i += 2;
        } else {
            if (target[i] == '\\') return false;
            decoded += target[i];
        }
    }
    // Segments: no "..", no ".", no empty segment inside the path.
    std::string out;
    // Segments start after the leading slash. For "/a/b/" the segments are "a", "b" and a final
    // empty one, which is allowed; "//a" fails on its empty inner segment.
    std::size_t start = 1;
    while (start <= decoded.size()) {
        const std::size_t end = std::min(decoded.find('/', start), decoded.size());
        const std::string_view segment(decoded.data() + start, end - start);
        if (segment == ".." || segment == ".") return false;
        if (segment.empty() && end != decoded.size()) return false;
        if (!segment.empty()) {
            if (!out.empty()) out += '/';
            out += segment;
        }
        start = end + 1;
    }
    // A trailing slash is kept so that answer can append index.html. For example, "/a/b/" gives
    // "a/b/", while "/" gives an empty path.
    if (!decoded.empty() && decoded.back() == '/') out += out.empty() ? "" : "/";
    relative = out;
    return true;
}

std::string_view content_type(std::string_view name) {
    struct Type {
        std::string_view ext, type;
    };
    constexpr Type kTypes[] = {
        {".html", "text/html"},        {".htm", "text/html"},        {".js", "text/javascript; charset=utf-8"},
        {".css", "text/css; charset=utf-8"}, {".xml", "application/xml"}, {".jpg", "image/jpeg"},
        {".jpeg", "image/jpeg"},       {".gif", "image/gif"},        {".png", "image/png"},
        {".wav", "audio/wav"},         {".mp3", "audio/mpeg"},       {".mp4", "video/mp4"},
        {".mov", "video/quicktime"},   {".ico", "image/x-icon"},     {".svg", "image/svg+xml"},
    };
    // Extensions are compared without regard to case, and the first match wins, so "PIC.JPG" gives
    // image/jpeg.
    for (const auto& t : kTypes)
        if (platform::ends_with_nocase(name, t.ext)) return t.type;
    return "application/octet-stream";
}

PreviewServer::PreviewServer(const std::filesystem::path& folder) {
    // The folder descriptor anchors every later open, so requested paths are resolved relative to
    // it.
    folder_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) {
        error_ = "cannot open " + folder.string() + ": " + std::strerror(errno);
        return;
    }
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    // Listens on loopback only, with port 0 so the system picks a free port. getsockname then
    // reads the chosen port back.
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listener_, 16) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0 ||
        ::pipe2(wake_, O_CLOEXEC) != 0) {
        error_ = std::string("cannot listen on 127.0.0.1: ") + std::strerror(errno);
        return;
    }
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { serve(); });
}

PreviewServer::~PreviewServer() {
    stop();
    for (int fd : {folder_, listener_, wake_[0], wake_[1]})
        if (fd >= 0) ::close(fd);
}

void PreviewServer::stop() {
    // Returns at once when no thread is running, either after a failed start or an earlier stop,
    // so stop may be called more than once.
    if (!thread_.joinable()) return;
    stopping_ = true;
    const char byte = 0;
    // The byte itself is never read. Its arrival only makes poll return.
    [[maybe_unused]] const auto n = ::write(wake_[1], &byte, 1);
    thread_.join();
    ::close(listener_);  // refuse connections from now on
    listener_ = -1;
}

std::string PreviewServer::address(std::string_view page) const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/" + std::string(page);
}

void PreviewServer::serve() {
    while (!stopping_) {
        pollfd fds[2] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // An event on the wake pipe ends the loop before accepting, so a connection still waiting
        // is not served after stop.
        if (fds[1].revents != 0 || stopping_) return;
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        // The five-second send and receive timeouts keep a slow client from holding the only
        // serving thread indefinitely.
        timeval timeout{5, 0};
        ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        ::setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
        answer(client);
        ::close(client);
    }
}

void PreviewServer::answer(int client) {
    std::string request;
    char buffer[4096];
    // Reads until the blank line that ends the head. A closed or timed-out connection returns
    // without any reply.
    while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        request.append(buffer, static_cast<std::size_t>(n));
        if (request.size() > kMaxRequest) return send_status(client, 431, "Request Header Fields Too Large");
    }
    const std::size_t line_end = request.find("\r\n");
    const std::string_view line(request.data(), line_end);
    // The target lies between the first and last blanks, so "GET /a.html HTTP/1.1" gives
    // "/a.html". A line with a single blank makes a equal b and fails.
    const std::size_t a = line.find(' '), b = line.rfind(' ');
    if (a == std::string_view::npos || b <= a) return send_status(client, 400, "Bad Request");
    const std::string_view method = line.substr(0, a), target = line.substr(a + 1, b - a - 1);
    // HEAD gets the same status and headers as GET, and the body loop below is skipped.
    if (method != "GET" && method != "HEAD") return send_status(client, 405, "Method Not Allowed");
    std::string relative;
    if (!request_file(target, relative)) return send_status(client, 403, "Forbidden");
    // An empty path, or one ending in a slash, is served as that folder's index.html.
    if (relative.empty() || relative.back() == '/') relative += "index.html";

    const int fd = platform::open_beneath(folder_, relative.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st{};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (fd >= 0) ::close(fd);
        // If open_beneath fails with EXDEV or ELOOP the answer is 403. Any other open failure, a
        // failed fstat or a file that is not regular gives 404.
        return send_status(client, fd < 0 && (errno == EXDEV || errno == ELOOP) ? 403 : 404,
                           fd < 0 && (errno == EXDEV || errno == ELOOP) ? "Forbidden" : "Not Found");
    }
    // Content-Length comes from fstat. The body then follows in 64 KiB reads until read reports
    // the end or an error, or a send fails.
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: " + std::string(content_type(relative)) +
                             "\r\nContent-Length: " + std::to_string(st.st_size) +
                             "\r\nCache-Control: no-cache\r\nConnection: close\r\n\r\n";
    bool ok = send_all(client, head.data(), head.size());
    std::vector<char> chunk(1 << 16);
    while (ok && method == "GET") {
        const ssize_t n = ::read(fd, chunk.data(), chunk.size());
        if (n <= 0) break;
        ok = send_all(client, chunk.data(), static_cast<std::size_t>(n));
    }
    ::close(fd);
}

}  // namespace tour::webexport
