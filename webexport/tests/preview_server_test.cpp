/*
 * Tests the preview server at two levels. request_file maps a request target to a path inside the
 * served folder or refuses it. A live PreviewServer is queried over loopback with raw sockets. The
 * live test serves an index page and a thumbnail, and checks that a symlink and a file leading
 * outside the folder are refused.
 */
#include "webexport/preview_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "webexport/tests/export_fixture.h"

namespace tour::webexport {
namespace {

namespace fs = std::filesystem;

// Sends the request line, a Host header and the blank line that ends the headers, then reads until
// the server closes the connection. It returns an empty string when nothing is listening, which
// the check after stop relies on.
std::string get(std::uint16_t port, const std::string& request_line) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return "";
    }
    const std::string request = request_line + "\r\nHost: 127.0.0.1\r\n\r\n";
    EXPECT_EQ(::send(fd, request.data(), request.size(), 0), static_cast<ssize_t>(request.size()));
    std::string response;
    char buffer[4096];
    for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;) response.append(buffer, std::size_t(n));
    ::close(fd);
    return response;
}

TEST(PreviewServer, RequestPathsStayInsideTheFolder) {
    const std::pair<std::string_view, std::string_view> accepted[] = {
        {"/", ""}, {"/tour.html?x=1", "tour.html"}, {"/Panoramas/pano1/front.jpg", "Panoramas/pano1/front.jpg"},
        {"/My%20Tour.html", "My Tour.html"}, {"/sub/", "sub/"}};
    // Accepted targets lose the leading slash and any query string, and are percent-decoded. So
    // "/My%20Tour.html" gives "My Tour.html" and "/" gives an empty path.
    for (auto [target, relative] : accepted) {
        std::string out;
        EXPECT_TRUE(request_file(target, out)) << target;
        EXPECT_EQ(out, relative) << target;
    }
    // Refused: no leading slash, parent or dot segments in plain or encoded form, an encoded
    // slash, a backslash, an empty segment, and escapes that are invalid or cut short.
    for (std::string_view bad : {"", "x", "/../etc/passwd", "/a/../../b", "/%2e%2e/x", "/a%2Fb", "/a\\b", "/a//b",
                                 "/./a", "/%zz", "/%0"}) {
        std::string out;
        EXPECT_FALSE(request_file(bad, out)) << bad;
    }
}

TEST(PreviewServer, ServesFilesOnLoopbackAndRefusesTheRest) {
    testing::ExportFixture f(0);
    testing::write_text(f.target / "index.html", "<p>index</p>");
    testing::write_text(f.target / "Thumb" / "001.jpg", "jpeg");
    testing::write_text(f.folder / "secret.txt", "secret");
    // link.txt sits inside the served folder but points at the file outside it, so it must still
    // get 403.
    fs::create_symlink(f.folder / "secret.txt", f.target / "link.txt");

    PreviewServer server(f.target);
    ASSERT_TRUE(server.ok()) << server.error();
    EXPECT_EQ(server.address("tour.html"), "http://127.0.0.1:" + std::to_string(server.port()) + "/tour.html");

    std::string r = get(server.port(), "GET / HTTP/1.1");
    EXPECT_TRUE(r.starts_with("HTTP/1.1 200 OK\r\n")) << r;
    EXPECT_NE(r.find("Content-Type: text/html"), std::string::npos);
    EXPECT_TRUE(r.ends_with("\r\n\r\n<p>index</p>"));
    r = get(server.port(), "GET /Thumb/001.jpg HTTP/1.1");
    EXPECT_NE(r.find("Content-Type: image/jpeg"), std::string::npos);
    EXPECT_TRUE(r.ends_with("jpeg"));
    r = get(server.port(), "HEAD /Thumb/001.jpg HTTP/1.1");
    // HEAD returns headers only, so the response ends right after the blank line.
    EXPECT_TRUE(r.ends_with("\r\n\r\n"));
    EXPECT_TRUE(get(server.port(), "GET /../secret.txt HTTP/1.1").starts_with("HTTP/1.1 403"));
    EXPECT_TRUE(get(server.port(), "GET /link.txt HTTP/1.1").starts_with("HTTP/1.1 403"));
    EXPECT_TRUE(get(server.port(), "GET /missing.html HTTP/1.1").starts_with("HTTP/1.1 404"));
    EXPECT_TRUE(get(server.port(), "POST / HTTP/1.1").starts_with("HTTP/1.1 405"));
    server.stop();
    EXPECT_EQ(get(server.port(), "GET / HTTP/1.1"), "");
}

}  // namespace
}  // namespace tour::webexport
