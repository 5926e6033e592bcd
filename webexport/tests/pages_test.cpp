/*
 * Checks the generated pages, either against exact text or by counting pieces: the host page that
 * embeds the player, the map page with one placemark per panorama, and the redirect page whose
 * address becomes a script string.
 */
#include "webexport/pages.h"

#include <gtest/gtest.h>

namespace tour::webexport {
namespace {

// The search restarts one past each hit, so overlapping hits count. For example, "aa" occurs twice
// in "aaa".
std::size_t count(const std::string& text, std::string_view what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// A project with the given title and one panorama, which is enough for a host page.
project::TourProject titled(std::string_view title) {
    project::TourProject p;
    p.tourTitle.set(title);
    p.add_panorama("/t/hall.jpg");
    return p;
}

TEST(HostPage, DefaultPageLineByLine) {
    // Default settings and a zero time, so the whole page can be compared byte for byte.
    const std::string page = host_page(titled("My tour"), ExportSettings{}, std::tm{});
    // The twelve param lines of the outer object, each ending in CRLF. The salign line is indented
    // further than the rest.
    const std::string params12 =
        "            <param name='movie' value='ql_ktx.swf' />\r\n"
        "            <param name='quality' value='high' />\r\n"
        "            <param name='bgcolor' value='#FFFFFF' />\r\n"
        "            <param name='play' value='true' />\r\n"
        "            <param name='loop' value='true' />\r\n"
        "            <param name='wmode' value='gpu' />\r\n"
        "            <param name='scale' value='showall' />\r\n"
        "            <param name='menu' value='false' />\r\n"
        "            <param name='devicefont' value='false' />\r\n"
        "                    <param name='salign' value='lt' />\r\n"
        "            <param name='allowFullScreen' value='true' />\r\n"
        "            <param name='allowScriptAccess' value='sameDomain' />\r\n";
    std::string params20;
    // Builds the inner object's params: each line gains 8 spaces unless it already starts with 20.
    // So the 12-space lines move to 20, and the salign line stays as it is.
    for (std::size_t at = 0; at < params12.size();) {
        // Every line ends in CRLF, so find never returns npos inside this loop.
        const auto end = params12.find("\r\n", at) + 2;
        std::string l = params12.substr(at, end - at);
        params20 += l.starts_with("                    ") ? l : "        " + l;
        at = end;
    }
    // With defaults the page is 480x390, aligned left, on FFFFFF, with wmode gpu and charset
    // ISO-8859-1.
    const std::string expected =
        "<html xmlns='http://www.w3.org/1999/xhtml' lang='en'' xml:lang='en'>\r\n"
        "<head>\r\n"
        "<meta http-equiv=Content-Type content=\"text/html; charset=ISO-8859-1\">\r\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n"
        "<title>My tour</title>\r\n"
        "<style type='text/css' media='screen'>\r\n"
        "html, body { height:100%; background-color: #FFFFFF;}\r\n"
        "body { margin:0; padding:0; overflow:hidden; }\r\n"
        "#flashContent { width:100%; height:100%; }\r\n"
        "</style>\r\n"
        "<link rel='stylesheet' type='text/css' href='viewer.css' />\r\n"
        "<script type='text/javascript' src='viewer.js' charset='utf-8'></script>\r\n"
        "</head>\r\n"
        "<body bgcolor='#FFFFFF'>\r\n"
        "<div id='flashContent' align = 'left'>\r\n"
        "    <object classid='clsid:d27cdb6e-ae6d-11cf-96b8-444553540000' width='480' height='390' id='ql_ktx' "
        "align='left'>\r\n" +
        params12 +
        "                                <!--[if !IE]>-->\r\n"
        "            <object type='application/x-shockwave-flash' data='ql_ktx.swf' width='480' height='390'>\r\n" +
        params20 +
        "            <!--<![endif]-->\r\n"
        "                    <div id='tourViewer' class='tour-viewer' style='width:480px;height:390px'>"
        "<noscript>This virtual tour needs JavaScript.</noscript></div>\r\n"
        "            <!--[if !IE]>-->\r\n"
        "            </object>\r\n"
        "        <!--<![endif]-->\r\n"
        "     </object>\r\n"
        "</div>\r\n"
        "</body>\r\n"
        "</html>\r\n";
    EXPECT_EQ(page, expected);
}

TEST(HostPage, SizeAlignmentColourAndTitle) {
    ExportSettings s;
    s.fullScreen = 1;
    // In 0x00BBGGRR order this value is red, so the pages show FF0000.
    s.backgroundColor = 0x0000FF;  // red
    std::string page = host_page(titled(""), s, std::tm{});
    // Full screen makes both the outer and the inner object 100% in each direction.
    EXPECT_EQ(count(page, "width='100%' height='100%'"), 2u);
    // The colour appears in the style, in the body's bgcolor and in both objects' bgcolor params.
    EXPECT_EQ(count(page, "FF0000"), 4u);
    EXPECT_EQ(count(page, "FFFFFF"), 0u);

    s.fullScreen = 0;
    // Window size 5 is 640x480, so both objects carry that size.
    s.windowSize = 5;
    page = host_page(titled("x"), s, std::tm{});
    EXPECT_EQ(count(page, "width='640' height='480'"), 2u);

    // Alignment positions 1, 2 and 3 map to salign t, lt and rt, and each appears once in each
    // object.
    const std::pair<int, std::string_view> aligns[] = {{1, "'t'"}, {2, "'lt'"}, {3, "'rt'"}};
    for (auto [position, salign] : aligns) {
        s.alignment = position;
        page = host_page(titled("x"), s, std::tm{});
        EXPECT_EQ(count(page, "<param name='salign' value=" + std::string(salign) + " />"), 2u) << salign;
    }

    // tm_year counts from 1900 and tm_mon from 0, so this is 2025-12-31 at 18:05. A title of only
    // blanks falls back to "Virtual Tour" and this time.
    std::tm when{};
    when.tm_year = 125;
    when.tm_mon = 11;
    when.tm_mday = 31;
    when.tm_hour = 18;
    when.tm_min = 5;
    EXPECT_EQ(page_title(titled("  "), when), "Virtual Tour 2025-12-31 18:05");
}

TEST(HostPage, TitleIsEscapedForAnyCharset) {
    // The UTF-8 é becomes an ASCII reference and the tags are escaped, so the title can neither
    // close itself nor depend on the page's charset.
    const std::string page = host_page(titled("Caf\xC3\xA9 </title><script>"), ExportSettings{}, std::tm{});
    EXPECT_NE(page.find("<title>Caf&#233; &lt;/title&gt;&lt;script&gt;</title>"), std::string::npos);
}

TEST(MapPage, OnePlacemarkAndOneCentreLinePerPanorama) {
    project::TourProject p;
    // Three panoramas, one of them with an apostrophe in its name.
    for (const char* name : {"/t/a.jpg", "/t/b.jpg", "/t/it's.jpg"}) p.add_panorama(name);
    // Panorama numbers start at 1.
    p.panorama(1).latitude = 55.75;
    p.panorama(1).longitude = 37.6;
    p.panorama(3).infoText.set("say \"hi\"\r\n</script>");
    const std::string page = map_page(p, ExportSettings{});
    // Each panorama gets one placemark and one centring line, and the placemarks appear in
    // panorama order.
    EXPECT_EQ(count(page, "= new ymaps.Placemark("), 3u);
    EXPECT_EQ(count(page, "if (str==\""), 3u);
    EXPECT_LT(page.find("myPlacemark1 ="), page.find("myPlacemark2 ="));
    // Coordinates are written with six decimals. The first panorama also sets the map's starting
    // centre at the default zoom of 5.
    EXPECT_NE(page.find("                if (str==\"1\") myMap.setCenter([55.750000,37.600000]);\r\n"),
              std::string::npos);
    EXPECT_NE(page.find("         center: [55.750000, 37.600000],zoom: 5,type: 'yandex#map',controls: []\r\n"),
              std::string::npos);
    // Names go into single-quoted script strings, so the apostrophe is backslash-escaped.
    EXPECT_NE(page.find("         iconContent: 'it\\'s',\r\n"), std::string::npos);
    // Inside the balloon text, double quotes are written as escaped single quotes, CRLF becomes a
    // space, and the angle brackets become \x escapes.
    EXPECT_NE(page.find("         balloonContentBody: 'say \\'hi\\' \\x3C/script\\x3E',\r\n"), std::string::npos);
    EXPECT_NE(page.find("<script src=\"https://api-maps.yandex.ru/2.1/"), std::string::npos);
    // None of these names may appear anywhere in the map page.
    EXPECT_EQ(page.find("twirl#"), std::string::npos);
    EXPECT_EQ(page.find("smallZoomControl"), std::string::npos);
    EXPECT_EQ(page.find("mapTools"), std::string::npos);
    EXPECT_TRUE(page.ends_with("</body>\r\n</html>\r\n"));
}

TEST(RedirectPage, ThreeLinesWithTheAddressAsAString) {
    // The address is written as a double-quoted script string, and each of the three lines ends
    // with a space and CRLF.
    EXPECT_EQ(redirect_page("http://a.example/x"),
              "<script language=\"JavaScript\"> \r\n"
              "             window.location.href = \"http://a.example/x\" \r\n"
              "</script> \r\n");
    // A quote and "</script>" in the address are escaped, so they cannot end the string or the
    // script.
    EXPECT_NE(redirect_page("http://a.example/\"</script>").find("\"http://a.example/\\\"\\x3C/script\\x3E\""),
              std::string::npos);
}

}  // namespace
}  // namespace tour::webexport
