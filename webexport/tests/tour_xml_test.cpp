/*
 * Checks the exact text that config_xml and images_xml produce, and the number helpers they use.
 * TwoPanoramas builds one project and a matching ExportPlan. The first test compares its whole
 * config.xml byte for byte; the others change single fields and look for single lines. The two
 * booleans after the settings switch the thumbnail strip and the map picture, as the <thumb> and
 * <plan> lines show.
 */
#include "webexport/tour_xml.h"

#include <gtest/gtest.h>

namespace tour::webexport {
namespace {

// Two panoramas: a hot spot, a picture object and a web link, a movie point.
struct TwoPanoramas {
    project::TourProject project;
    // Holds one entry per exported panorama: number, source path, title, width and height (written
    // as pano_x and pano_y), plus the objects to write for it.
    ExportPlan plan;

    TwoPanoramas() {
        project.add_panorama("/t/QLF/hall.jpg");
        project.add_panorama("/t/QLF/yard.v2.jpg");
        auto& hall = project.panorama(1);
        hall.initialYaw = -45;
        hall.pitch = 12.5f;
        hall.compass = 30;
        hall.latitude = 48.8566;
        hall.longitude = 2.3522;
        hall.mapPoint = project::MapPoint::at(120, 80);
        hall.infoText.set("The \"big\" hall\r\nfloor 1");
        // Hot spot 0 of panorama 1 leads to panorama 2, so it becomes the single goto="pano2"
        // point, and its 90 becomes the rotation yaw.
        hall.hotSpots[0] = {500, 300, 90, 2, {}, 3, {}};
        hall.hotSpots[1] = {700, 300, 0, 0, {}, 0, {}};  // no target: not exported
        // With the 2048 by 1024 picture, the expected yaw is 1024/2048·360 − 180 = 0 and the pitch
        // is 256/1024·180 − 90 = −45. The last field, 1, becomes z.
        hall.moviePoints[0] = {10, 10, 1024, 256, 1};
        project.panorama(2).mapPoint = project::MapPoint::at(0, 50);
        project.titleInfo.company.set("Acme & Sons");
        project.titleInfo.webPage.set("https://acme.example/?a=1&b=2");
        // Speed 3 is written as 5/3 to one decimal, 1.7. Volume 800 is written as 0.8, and auto
        // rotate 2 as a 40000 ms pause.
        project.speed = 3;
        project.volume = 800;
        project.autoRotate = 2;
        project.compassOn = 1;
        project.hotSpotArrowColor = 4;

        plan.panoramas.push_back({1, "/t/QLF/hall.jpg", "hall", 2048, 1024, {}, {}});
        plan.panoramas.push_back({2, "/t/QLF/yard.v2.jpg", "yard", 4096, 2048, {}, {}});
        plan.panoramas[0].objects.push_back({0, 1, "1.jpg", "/t/OBJ/a.jpg", "", "Poster <1>", 400, 300});
        // This object is a web link with no local file. Both objects become objspot points under
        // their escaped titles and URL names 1.jpg and 4.htm.
        plan.panoramas[0].objects.push_back({3, 4, "4.htm", "", "https://x.example/", "Site", 800, 100});
    }
};

TEST(ConfigXml, IsWrittenExactlyAsLaidOut) {
    TwoPanoramas t;
    // No thumbnails and a map picture, hence <thumb>false</thumb> and <plan>plan.jpg</plan>.
    const std::string xml = config_xml({t.project, t.plan, ExportSettings{}, false, true});
    // Starts with a UTF-8 byte order mark and uses CRLF line ends. &, < and > are escaped, and the
    // info text's double quotes become single quotes and its line break a space.
    const std::string expected =
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
        "<config>\r\n"
        "<main>\r\n"
        "<fullscreen>true</fullscreen>\r\n"
        "<preload>preload.jpg</preload>\r\n"
        "<quality>15</quality>\r\n"
        "<v_limit>90</v_limit>\r\n"
        "<compass>true</compass>\r\n"
        "<bgsound>0</bgsound>\r\n"
        "<autotour>1</autotour>\r\n"
        "<pause>40000</pause>\r\n"
        "<plan>plan.jpg</plan>\r\n"
        "<company>Acme &amp; Sons</company>\r\n"
        "<url>https://acme.example/?a=1&amp;b=2</url>\r\n"
        "<arrowcolor>4</arrowcolor>\r\n"
        "<controls>true</controls>\r\n"
        "<controlsbtn>true</controlsbtn>\r\n"
        "<smooth>true</smooth>\r\n"
        "<yandex_map>false</yandex_map>\r\n"
        "<yandex_zoom>5</yandex_zoom>\r\n"
        "<yandex_type>1</yandex_type>\r\n"
        "<speed>1.7</speed>\r\n"
        "<volume>0.8</volume>\r\n"
        "<thumb>false</thumb>\r\n"
        "</main>\r\n"
        "   <frame id=\"pano1\" title=\"hall\" comment=\"The 'big' hall floor 1\" compass=\"30\" "
        "yandex_lat=\"48.856600\" yandex_lng=\"2.352200\" pano_x=\"2048\" pano_y=\"1024\">\r\n"
        "   <map x=\"120\" y=\"80\"/>\r\n"
        "   <start x=\"-45\" y=\"12.5\" />\r\n"
        "   <zoom min=\"40\" max=\"110\" start=\"100\" />\r\n"
        "       <cubic>\r\n"
        "           <front>Panoramas/pano1/front.jpg</front>\r\n"
        "           <preload>Panoramas/pano1/preload.jpg</preload>\r\n"
        "           <wav>Panoramas/pano1/sound.wav</wav>\r\n"
        "       </cubic>\r\n"
        "       <hotspot>\r\n"
        "           <point>\r\n"
        "               <placement x=\"430\" y=\"330\" z=\"0\" />\r\n"
        "               <rotation pitch=\"0\" yaw=\"90\" roll=\"0\" />\r\n"
        "               <action goto=\"pano2\" />\r\n"
        "           </point>\r\n"
        "       </hotspot>\r\n"
        "       <objspot>\r\n"
        "           <point>\r\n"
        "               <placement x=\"365\" y=\"719\" z=\"0\" />\r\n"
        "               <action objtitle=\"Poster &lt;1&gt;\" url=\"1.jpg\"/>\r\n"
        "           </point>\r\n"
        "           <point>\r\n"
        "               <placement x=\"765\" y=\"919\" z=\"0\" />\r\n"
        "               <action objtitle=\"Site\" url=\"4.htm\"/>\r\n"
        "           </point>\r\n"
        "       </objspot>\r\n"
        "       <movies>\r\n"
        "           <point>\r\n"
        "               <placement x=\"0\" y=\"-45\" z=\"1\" />\r\n"
        "           </point>\r\n"
        "       </movies>\r\n"
        "   </frame>\r\n"
        "   <frame id=\"pano2\" title=\"yard\" comment=\"\" compass=\"0\" "
        "yandex_lat=\"0.000000\" yandex_lng=\"0.000000\" pano_x=\"4096\" pano_y=\"2048\">\r\n"
        "   <start x=\"0\" y=\"0\" />\r\n"
        "   <zoom min=\"40\" max=\"110\" start=\"100\" />\r\n"
        "       <cubic>\r\n"
        "           <front>Panoramas/pano2/front.jpg</front>\r\n"
        "           <preload>Panoramas/pano2/preload.jpg</preload>\r\n"
        "           <wav>Panoramas/pano2/sound.wav</wav>\r\n"
        "       </cubic>\r\n"
        "       <hotspot>\r\n"
        "       </hotspot>\r\n"
        "       <objspot>\r\n"
        "       </objspot>\r\n"
        "       <movies>\r\n"
        "       </movies>\r\n"
        "   </frame>\r\n"
        "</config>\r\n";
    EXPECT_EQ(xml, expected);
}

TEST(ConfigXml, EdgeCasesOfTheMainBlock) {
    TwoPanoramas t;
    t.project.titleInfo.company.set("   ");
    t.project.titleInfo.webPage.set("");
    t.project.compassOn = 0;
    const std::string xml = config_xml({t.project, t.plan, ExportSettings{}, true, false});
    // A company made of spaces and an empty web page fall back to built-in values. Without a map
    // picture the <plan> line is left out entirely.
    EXPECT_NE(xml.find("<company>Velmora</company>\r\n"), std::string::npos);
    EXPECT_NE(xml.find("<url>" + std::string(kMakerAddress) + "</url>\r\n"), std::string::npos);
    EXPECT_NE(xml.find("<compass>false</compass>"), std::string::npos);
    EXPECT_NE(xml.find("<thumb>true</thumb>"), std::string::npos);
    EXPECT_EQ(xml.find("<plan>"), std::string::npos);
}

TEST(ConfigXml, MoviePointsUseTheirOwnPanoramasSize) {
    TwoPanoramas t;
    // The same pixel in a panorama twice as large lies at half the angle from the edge.
    t.project.panorama(2).moviePoints[0] = {1, 1, 1024, 256, 0};
    const std::string xml = config_xml({t.project, t.plan, ExportSettings{}, false, false});
    // Yaw 1024/4096·360 − 180 = −90 and pitch 256/2048·180 − 90 = −67.5, computed from pano2's own
    // 4096 by 2048.
    EXPECT_NE(xml.find("<placement x=\"-90\" y=\"-67.5\" z=\"0\" />"), std::string::npos);
}

TEST(ConfigXml, NumberFormats) {
    // One decimal is always shown. Degrees keep at most two decimals, drop trailing zeros, and
    // −0.001 becomes a plain 0 with no minus sign.
    EXPECT_EQ(format_one_decimal(5.0 / 3), "1.7");
    EXPECT_EQ(format_one_decimal(5.0), "5.0");
    EXPECT_EQ(format_degrees(-180), "-180");
    EXPECT_EQ(format_degrees(12.5), "12.5");
    EXPECT_EQ(format_degrees(0.254), "0.25");
    EXPECT_EQ(format_degrees(-0.001), "0");
    // Each pair is an auto rotate level and its expected pause in milliseconds.
    const std::pair<int, long long> pauses[] = {{1, 30000}, {4, 60000}, {7, 180000}, {8, 5000000}};
    for (auto [rotate, ms] : pauses) EXPECT_EQ(pause_milliseconds(rotate), ms);
    // Levels 1 and 2 both start at 40, and each further level adds 20. Level 0 gives 100, the same
    // as level 5.
    const std::pair<int, int> zooms[] = {{1, 40}, {2, 40}, {3, 60}, {4, 80}, {5, 100}, {6, 120}, {0, 100}};
    for (auto [zoom, fov] : zooms) EXPECT_EQ(zoom_start(zoom), fov);
}

TEST(ConfigXml, HotSpotsOutsideTheTourAndZeroSpeedAreHarmless) {
    TwoPanoramas t;
    // Target 9 names neither of the two panoramas, so no goto is written for it. Speed 0 still
    // gives a finite 5.0.
    t.project.panorama(1).hotSpots[0].target = 9;
    t.project.speed = 0;
    const std::string xml = config_xml({t.project, t.plan, ExportSettings{}, false, false});
    EXPECT_EQ(xml.find("goto=\"pano9\""), std::string::npos);
    EXPECT_NE(xml.find("<speed>5.0</speed>"), std::string::npos);
}

TEST(ImagesXml, OneLinePerPanorama) {
    // Thumbnail names are numbered from 001 with three digits, one image element per panorama, in
    // the same BOM and CRLF form as config.xml.
    EXPECT_EQ(images_xml(3),
              "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<images>\r\n"
              "<image src='Thumb/001.jpg'/>\r\n<image src='Thumb/002.jpg'/>\r\n<image src='Thumb/003.jpg'/>\r\n"
              "</images>\r\n");
}

}  // namespace
}  // namespace tour::webexport
