/*
 * Writes the complete sample tour into a folder and describes it as a saved project.
 * write_sample_tour renders the four panoramas, the map, the poster, the program script and the
 * sounds, and runs lame and ffmpeg through run_tool for the optional MP3 and films; only then does
 * it build the project with sample_project and save it. sample_panoramas holds one SamplePanorama
 * per scene in tour order, and fill_panorama turns each one's scene points into panorama pixels
 * through scene_pixel before copying them into a project row. Because fill_panorama and
 * sample_project check which media files exist, the files must be written before the project is
 * built.
 */
#include "sample/sample_tour.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "assets/art/file_formats.h"
#include "assets/art/jpeg_file.h"
#include "project/project_file.h"
#include "project/stored_path.h"
#include "sample/sample_media.h"
#include "sample/sample_scenes.h"

// The process environment, passed to posix_spawnp so each tool sees the same PATH.
extern char** environ;

namespace tour::sample {

namespace fs = std::filesystem;

namespace {

// Indexed by panorama position, so it must keep the order and count of sample_panoramas.
const char* const kLabels[] = {"HALL", "GALLERY", "COURTYARD", "GARDEN"};

// Becomes the poster object's long text.
const char* const kPosterText =
    "The sample tour's picture object.\n\n"
    "A picture object opens in a window of its own. The buttons beside the picture zoom in and out, "
    "move the picture left, right, up and down, and stop a movement; a click on the picture stops it "
    "too. \"Print\" prints the picture with this text, \"Info\" shows this text, \"Exit\" closes the "
    "window.\n\n"
    "The poster was drawn by the sample's generator, as were the panoramas, the map and the sounds: "
    "nothing in the sample tour comes from a camera.\n\n"
    "The other paintings of the gallery hold the other kinds of object: a film, a web link and a "
    "program.";

// The sample's program object: it shows a note with whatever the desktop
// offers and the tour waits until it is closed.
const char* const kProgramScript =
    "#!/bin/sh\n"
    "text='A program object: the tour hides while this program runs and comes back when it ends.'\n"
    "if command -v zenity >/dev/null; then exec zenity --info --title='Sample program' --text=\"$text\"; fi\n"
    "if command -v xmessage >/dev/null; then exec xmessage -center \"$text\"; fi\n"
    "if command -v notify-send >/dev/null; then exec notify-send 'Sample program' \"$text\"; fi\n"
    "echo \"$text\"\n";

// Hot spot targets are 1-based: 2 is the gallery and 3 the courtyard. Arriving at yaw 90 in the
// gallery looks east, away from its west door. Each foot stands in front of a door, as computed by
// in_front_of.
SamplePanorama hall_panorama() {
    SamplePanorama p;
    p.file = "hall.jpg";
    p.info = "The hall. Wall 1 faces north, wall 2 east, wall 3 south and wall 4 west.\n"
             "The east door leads to the gallery, the south door to the courtyard.";
    p.map_x = 400, p.map_y = 230;
    p.hot_spots = {{2, in_front_of(hall(), hall().doors[0]), 0, 90, "To the gallery"},
                   {3, in_front_of(hall(), hall().doors[1]), 0, -150, "Out to the courtyard"}};
    // Movie points sit in the middle of walls 1 and 2, 1.55 m up, within the band their numbers
    // occupy; their zooms are 1 and 0.
    p.movie_points = {{on_wall(hall(), 1, 0, 1.55f), 1}, {on_wall(hall(), 2, 0, 1.55f), 0}};
    return p;
}

SamplePanorama gallery_panorama() {
    SamplePanorama p;
    p.file = "gallery.jpg";
    // The gallery opens facing east, towards wall 6.
    p.initial_yaw = 90;
    p.info = "The gallery: walls 5 to 8, four paintings.\nThe large painting on wall 6 opens as a picture.";
    p.map_x = 505, p.map_y = 230;
    p.hot_spots = {{1, in_front_of(gallery(), gallery().doors[0]), 0, -90, "Back to the hall"}};
    // For paintings[1] (bottom 1.0, height 1.0) this gives a point 1.5 m up and 2.2 m left of wall
    // 2's middle.
    const auto centre = [](const Painting& q) { return on_wall(gallery(), q.wall, q.along, q.bottom + q.height / 2); };
    const auto& paintings = gallery().paintings;
    // The list order decides each object's slot in row.objects. The web address is stored as it
    // is; the other files are looked up under OBJ/ and skipped when missing.
    p.objects = {{"poster.jpg", "Poster", "A picture object: click to open it", kPosterText, 0, centre(paintings[1])},
                 {"film.avi", "Film", "A video object: click to play it", "", 1, centre(paintings[2])},
                 {"https://example.org/", "Web page", "A web link: it opens in your browser", "", 3,
                  centre(paintings[0])},
                 {"notes.exe", "Program", "A program object: the tour waits while it runs", "", 5,
                  centre(paintings[3])}};
    p.movie_points = {{on_wall(gallery(), 1, 1.9f, 1.45f), 1}, {on_wall(gallery(), 3, 1.8f, 1.45f), 1}};
    return p;
}

SamplePanorama courtyard_panorama() {
    SamplePanorama p;
    p.file = "courtyard.jpg";
    p.sound = "fountain.wav";
    p.movie = "courtyard.avi";
    p.info = "The courtyard. The boards N, E, S and W stand in the four directions.\n"
             "The house's door leads back to the hall.";
    p.map_x = 330, p.map_y = 380;
    // The garden lies 6 m towards yaw -135 (south-west), and the garden's way back points the
    // opposite way at yaw 45, matching the garden's map dot 115 px left of and 120 px below the
    // courtyard's.
    p.hot_spots = {{1, in_front_of_door(courtyard().boxes[0]), 0, 0, "Into the hall"},
                   {4, direction(-135, 0) * 6, 20, -135, "To the garden"}};
    // Both movie points are 2.8 m up, one at the north board and one at the east board.
    p.movie_points = {{Vec{0, 2.8f, kBoardDistance}, 1}, {Vec{kBoardDistance, 2.8f, 0}, 0}};
    return p;
}

SamplePanorama garden_panorama() {
    SamplePanorama p;
    p.file = "garden.jpg";
    p.sound = "birds.wav";
    p.initial_yaw = -90;
    p.info = "The garden at sunset, the sun low in the west.";
    p.map_x = 215, p.map_y = 500;
    p.hot_spots = {{3, direction(45, 0) * 6, 19, 45, "Back to the courtyard"}};
    p.movie_points = {{Vec{-kBoardDistance, 2.8f, 0}, 1}};
    return p;
}

// An even width makes height = width / 2 exact. The check runs before any file is written.
void check_width(int width) {
    if (width < 256 || width % 2 != 0 || width > 16384)
        throw std::invalid_argument("panorama width must be even and within 256..16384");
}

// The builder's 840 x 420 preview position of an image pixel, as its
// editors store marker positions (moved 5 pixels right and down).
int preview_x(int column, int width) { return int(std::lround(column * 840.0 / width)) + 5; }
// Worked example: width 4096, column 2048 gives 420 + 5 = 425; height 2048, row 1024 gives 210 + 5
// = 215.
int preview_y(int row, int height) { return int(std::lround(row * 420.0 / height)) + 5; }

void fill_panorama(project::PanoramaItem& row, const SamplePanorama& p, const fs::path& folder, int width) {
    const int height = width / 2;
    if (!p.sound.empty()) row.soundFile.set((folder / "WAV" / p.sound).string());
    // The movie is linked only when its file exists, which happens only if ffmpeg made it. The
    // sound is set whenever one is named.
    if (!p.movie.empty() && fs::exists(folder / "AVI" / p.movie)) row.videoFile.set((folder / "AVI" / p.movie).string());
    row.initialYaw = p.initial_yaw;
    row.infoText.set(p.info);
    // Where the map editor puts a click on the panorama's dot.
    row.mapPoint = project::MapPoint::at(std::uint16_t(p.map_x - project::kMapClickToPointX),
                                         std::uint16_t(p.map_y - project::kMapClickToPointY));
    // Hot spot k goes into slot k. rowFromBottom counts up from the bottom edge: with height 2048,
    // row 1500 becomes 548.
    for (std::size_t k = 0; k < p.hot_spots.size(); ++k) {
        const SampleHotSpot& h = p.hot_spots[k];
        const ScenePixel px = scene_pixel(width, h.foot);
        project::HotSpot& slot = row.hotSpots[k];
        slot.column = px.column;
        slot.rowFromBottom = height - px.row;
        slot.yaw = h.arrival_yaw;
        slot.target = h.target;
        slot.name.set(h.name);
        slot.arrow = h.arrow;
    }
    for (std::size_t k = 0; k < p.objects.size(); ++k) {
        const SampleObject& o = p.objects[k];
        const bool link = project::is_web_link(o.file);
        // A film needs ffmpeg: without it the slot stays empty.
        if (!link && !fs::exists(folder / "OBJ" / o.file)) continue;
        const ScenePixel px = scene_pixel(width, o.at);
        // A skipped object leaves slot k empty, so each kept object stays in the slot its list
        // position gives it. markerX and markerY are preview positions, while x and y are image
        // pixels counted from the top.
        project::TourObject& slot = row.objects[k];
        slot.file.set(link ? o.file : (folder / "OBJ" / o.file).string());
        slot.name.set(o.name);
        slot.text.set(o.tooltip);
        slot.longText.set(o.text);
        slot.icon = o.icon;
        slot.markerX = preview_x(px.column, width);
        slot.markerY = preview_y(px.row, height);
        slot.x = px.column;
        slot.y = px.row;
    }
    for (std::size_t k = 0; k < p.movie_points.size(); ++k) {
        const ScenePixel px = scene_pixel(width, p.movie_points[k].at);
        // Each movie point stores its preview position, its image pixel and its zoom.
        row.moviePoints[k] = {preview_x(px.column, width), preview_y(px.row, height), px.column, px.row,
                              p.movie_points[k].zoom};
    }
}

project::TourProject sample_project(const fs::path& folder, int width) {
    project::TourProject t;
    t.pathMode = project::PathMode::Local;
    t.skinName.set("Skin09");
    t.tourTitle.set("Sample Tour");
    t.firstName.set("Sample Tour");
    t.secondName.set("Synthetic scenes");
    t.titleInfo.title.set("Sample Tour");
    t.titleInfo.company.set("The tour system's sample");
    t.titleInfo.designer.set("artwork generator");
    t.mapImageFile.set((folder / "MAP" / "map.jpg").string());
    t.autoRotate = 8;  // the automatic tour starts on request (F2)
    t.compassOn = 1;   // both maps show the viewing direction
    const auto& panoramas = sample_panoramas();
    for (const SamplePanorama& p : panoramas) {
        // Panoramas are added in tour order, so the 1-based hot spot targets line up. A failed add
        // throws with the file's name.
        if (!t.add_panorama((folder / "QLF" / p.file).string())) throw std::runtime_error("cannot add " + p.file);
        fill_panorama(t.panorama(t.panoramaCount()), p, folder, width);
    }
    // The background tracks: MP3 (when an encoder was at hand) and MIDI.
    for (const char* track : {"music.mp3", "tune.mid"})
        if (fs::exists(folder / "BGSOUND" / track)) t.add_background_sound((folder / "BGSOUND" / track).string());
    return t;
}

// Runs a program found on the PATH and waits for it; false when it could
// not run or failed.
bool run_tool(const std::vector<std::string>& args) {
    // argv points into the strings of args, which outlive the spawn, and ends with the null that
    // exec-style calls require.
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's stdout and stderr go to /dev/null, so only the exit status reports the outcome.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // posix_spawnp searches PATH. A missing tool makes it fail, and then no waitpid is attempted.
    const bool started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // Returns false when the tool is missing, when waitpid fails, when the tool is killed by a
    // signal, or when it exits non-zero.
    return started && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The sounds of all three kinds and the courtyard's movie. The MP3 is
// encoded by lame and the movie made by ffmpeg; without them the tour
// goes without (and says so).
void write_sample_media(const fs::path& folder) {
    art::write_file((folder / "WAV" / "fountain.wav").string(), fountain());
    art::write_file((folder / "WAV" / "birds.wav").string(), birds());
    art::write_file((folder / "BGSOUND" / "tune.mid").string(), midi_tune());
    // The music WAV exists only as lame's input. It is removed whether or not lame succeeded, so
    // the only possible background tracks are the MP3 and the MIDI file.
    const fs::path wave = folder / "BGSOUND" / "music.wav";
    art::write_file(wave.string(), music_loop());
    if (!run_tool({"lame", "--quiet", "-b", "96", wave.string(), (folder / "BGSOUND" / "music.mp3").string()}))
        std::fprintf(stderr, "sampletour: lame is missing: the sample has no MP3 track\n");
    fs::remove(wave);
    const fs::path movie = folder / "AVI" / "courtyard.avi";
    // Three seconds of a test pattern with a 660 Hz tone, as mpeg4 video with PCM audio. If this
    // fails the function returns at once, so neither the copy beside the tour nor the film object
    // is attempted.
    if (!run_tool({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=480x270:rate=25:duration=3",
                   "-f", "lavfi", "-i", "sine=frequency=660:duration=3", "-c:v", "mpeg4", "-q:v", "4", "-c:a",
                   "pcm_s16le", "-shortest", movie.string()})) {
        std::fprintf(stderr, "sampletour: ffmpeg is missing: the sample has no movie\n");
        return;
    }
    // A compiled tour finds its movies beside itself.
    fs::copy_file(movie, folder / movie.filename(), fs::copy_options::overwrite_existing);
    // The gallery's film object.
    if (!run_tool({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "smptebars=size=480x270:rate=25:duration=3",
                   "-f", "lavfi", "-i", "sine=frequency=440:duration=3", "-c:v", "mpeg4", "-q:v", "4", "-c:a",
                   "pcm_s16le", "-shortest", (folder / "OBJ" / "film.avi").string()}))
        std::fprintf(stderr, "sampletour: ffmpeg failed: the sample has no film object\n");
}

void write_program_object(const fs::path& file) {
    // Writes the script's bytes without the terminating null.
    art::write_file(file.string(), art::Bytes(kProgramScript, kProgramScript + std::strlen(kProgramScript)));
    // Owner read, write and execute, plus read and execute for group and others, so the script can
    // run as the program object.
    fs::permissions(file, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
}

}  // namespace

const std::vector<SamplePanorama>& sample_panoramas() {
    // Built on the first call, so every hot spot and object position is computed once.
    static const std::vector<SamplePanorama> all = {hall_panorama(), gallery_panorama(), courtyard_panorama(),
                                                    garden_panorama()};
    return all;
}

ScenePixel scene_pixel(int width, Vec point) {
    // Projects from kEye, the same eye the panoramas are rendered from, so each pixel lands where
    // its point is drawn.
    const PixelPos p = pixel_of(width, kEye, point);
    return {p.x, p.y};
}

void write_sample_panorama(const fs::path& file, int index, int width) {
    // The width is checked before rendering, so a bad width throws before any file is written.
    check_width(width);
    art::write_jpeg(file.string(), render_equirect(width, scene_of(index), kEye, 2), 90);
}

fs::path write_sample_tour(const fs::path& folder, int width) {
    check_width(width);
    // All six subfolders are created before anything is written; existing folders are left as they
    // are.
    for (const char* sub : {"QLF", "WAV", "MAP", "OBJ", "BGSOUND", "AVI"}) fs::create_directories(folder / sub);
    const auto& panoramas = sample_panoramas();
    std::vector<MapMark> marks;
    for (std::size_t i = 0; i < panoramas.size(); ++i) {
        // Index i selects both the scene rendered by scene_of and the map label kLabels[i].
        write_sample_panorama(folder / "QLF" / panoramas[i].file, int(i), width);
        marks.push_back({panoramas[i].map_x, panoramas[i].map_y, kLabels[i]});
    }
    art::write_jpeg((folder / "MAP" / "map.jpg").string(), draw_map(marks), 90);
    art::write_jpeg((folder / "OBJ" / "poster.jpg").string(), draw_poster(), 90);
    write_program_object(folder / "OBJ" / "notes.exe");
    art::write_file((folder / "WAV" / "fountain.wav").string(), fountain());
    art::write_file((folder / "WAV" / "birds.wav").string(), birds());
    write_sample_media(folder);
    const fs::path spi = folder / "sample.spi";
    // save returns an error text, which is empty on success; anything else is thrown as
    // runtime_error.
    const std::string error = project::ProjectWriter(sample_project(folder, width)).save(spi);
    if (!error.empty()) throw std::runtime_error(error);
    return spi;
}

}  // namespace tour::sample
