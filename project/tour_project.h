// The one tour project of the builder: project-wide values and fixed
// tables indexed by panorama number (1-based). Every editor changes this
// model in place; the project file reader and writer (project_file.h), the
// tour compiler and the web export read it.
//
// Text fields have fixed widths (FixedText): a value is cut to its width
// when stored, and fields that the project file joins with "|" refuse a
// "|". Paths are strings as the reader made them (see stored_path.h);
// native_path() turns one into a file system path.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/map_point.h"
#include "platform/tour_limits.h"
#include "project/fixed_text.h"
#include "project/stored_path.h"

namespace tour::project {

using platform::kMaxPanoramas;
inline constexpr int kHotSpotSlots = 7;
inline constexpr int kWaysPerHotSpot = 3;
inline constexpr int kObjectSlots = 10;
inline constexpr int kMoviePointSlots = 10;
inline constexpr int kMaxBackgroundSounds = 200;

// Placement rules of hot spots, objects and movie points (pixels of the panorama image).
inline constexpr int kPlacementSpacing = 52;  // no two closer than this in both directions
inline constexpr int kHotSpotMargin = 150;    // from the top and the bottom of the image
inline constexpr int kHotSpotMinColumn = 10;  // a placed hot spot's column is above this

// Paths hold up to PATH_MAX bytes: the reader joins LOCAL paths to the
// project folder, and a path cut short would name another file.
inline constexpr std::size_t kPathWidth = 4096;
using PathText = FixedText<kPathWidth, TextRule::Line>;

// Position on the tour map: low 16 bits x, high 16 bits y. x = 0: not on the map.
struct MapPoint {
    std::uint32_t value = 0;

    static MapPoint at(std::uint16_t x, std::uint16_t y) { return {std::uint32_t{x} | (std::uint32_t{y} << 16)}; }
    std::uint16_t x() const { return static_cast<std::uint16_t>(value & 0xFFFF); }
    std::uint16_t y() const { return static_cast<std::uint16_t>(value >> 16); }
    bool placed() const { return x() != 0; }
    // Where the player draws the point (signed halves).
    platform::MapPosition position() const { return platform::map_position_of(value); }
    friend bool operator==(const MapPoint&, const MapPoint&) = default;
};

// A point placed by a click on the map is stored this far left of and above
// the pixel clicked (the rules of map points: platform/map_point.h).
using platform::kMapClickToPointX;
using platform::kMapClickToPointY;

// "Addition ways for hot spot". Empty when target is 0.
struct AdditionalWay {
    FixedText<40, TextRule::Field> name;  // file name of the target panorama
    std::int32_t target = 0;              // panorama number
    std::int32_t yaw = 0;

    bool empty() const { return target == 0; }
    friend bool operator==(const AdditionalWay&, const AdditionalWay&) = default;
};

// A hot spot slot. Empty when column is 0.
struct HotSpot {
    std::int32_t column = 0;         // pixel column in the panorama image
    std::int32_t rowFromBottom = 0;  // image height minus the pixel row
    std::int32_t yaw = 0;            // "Yaw =" of the hot spot editor
    std::int32_t target = 0;         // panorama number it leads to
    FixedText<40, TextRule::Field> name;  // empty: the target panorama's name is shown
    std::int32_t arrow = 0;          // arrow picture number
    std::array<AdditionalWay, kWaysPerHotSpot> ways{};

    bool empty() const { return column == 0; }
    friend bool operator==(const HotSpot&, const HotSpot&) = default;
};

// A multimedia object slot. Empty when file is empty.
struct TourObject {
    FixedText<kPathWidth, TextRule::Field> file;  // a path, or a web link
    FixedText<40, TextRule::Field> name;
    FixedText<300, TextRule::FieldLines> text;  // "ToolTip text"
    FixedText<5000, TextRule::FieldLines> longText;  // main text
    std::int32_t icon = 0;
    std::int32_t transitionTour = 0;
    std::int32_t transitionPanorama = 0;
    std::int32_t markerX = 0;  // marker in the builder's 840 x 420 preview
    std::int32_t markerY = 0;
    std::int32_t x = 0;  // pixel column in the panorama image
    std::int32_t y = 0;  // pixel row, from the top

    // A cleared slot k: its marker waits at 12 * k + 1, 1 along the preview's top edge.
    static TourObject cleared(int slot);
    bool empty() const { return file.empty(); }
    friend bool operator==(const TourObject&, const TourObject&) = default;
};

// A movie point of the automatic tour.
struct MoviePoint {
    std::int32_t markerX = 0;  // marker in the preview
    std::int32_t markerY = 0;
    std::int32_t x = 0;  // pixel position in the panorama image
    std::int32_t y = 0;
    std::int32_t p5 = 0;  // 1: the automatic tour zooms in on the point

    friend bool operator==(const MoviePoint&, const MoviePoint&) = default;
};

// The texts of the tour's title window.
struct TitleInfo {
    FixedText<200, TextRule::Field> title;
    FixedText<100, TextRule::Field> company;
    FixedText<100, TextRule::Field> designer;
    FixedText<100, TextRule::Field> webPage;
    FixedText<100, TextRule::Field> email;
    FixedText<200, TextRule::Field> requirements;

    friend bool operator==(const TitleInfo&, const TitleInfo&) = default;
};

// One row of the panorama table.
struct PanoramaItem {
    PathText panoramaFile;  // the equirectangular JPEG
    PathText soundFile;     // WAV, MP3 or MIDI, or "#empty"
    std::int32_t initialYaw = 0;
    double latitude = 0.0;
    double longitude = 0.0;
    FixedText<300, TextRule::Lines> infoText;  // line breaks as CR LF
    MapPoint mapPoint;
    std::array<HotSpot, kHotSpotSlots> hotSpots{};
    float pitch = 0.0f;        // initial vertical angle, -70..70
    std::int32_t compass = 0;  // -170..170
    FixedText<0, TextRule::Line> videoFile;  // "AVI, MPG"; empty when none
    std::array<TourObject, kObjectSlots> objects;  // slots 0..9
    std::array<MoviePoint, kMoviePointSlots> moviePoints{};  // slots 0..9

    PanoramaItem();
    friend bool operator==(const PanoramaItem&, const PanoramaItem&) = default;
};

// Where a new hot spot, object or movie point is to go, and what is there.
struct PlacedPoint {
    std::int32_t column = 0;
    std::int32_t row = 0;  // from the top
};

class TourProject {
public:
    // The start-up state of the builder: clear() with speed 2 and zoom 5.
    TourProject();

    PathMode pathMode = PathMode::Full;
    FixedText<7> skinName;
    PathText customSkinFile;
    PathText customIconFile;
    std::int32_t panoramasExternal = 0;
    std::int32_t soundOff = 0;
    PathText mapImageFile;
    FixedText<22> firstName;
    FixedText<18> secondName;
    std::int32_t loadDialogOff = 0;
    std::int32_t viewAngle = 90;   // 90, 85, 80, 75, 70 or 65
    std::int32_t mode = 1;         // 0 Draft, 1 Mixed, 2 High
    std::int32_t windowSize = platform::window_mode::kStandard;  // 1 standard, 2 full, 3 plasma, 4 screen saver
    std::int32_t zoom = 5;         // 1..6: 0.2L .. 1.2L
    std::int32_t speed = 2;        // 1..5: slow .. turbo
    std::int32_t volume = 1000;    // 1000, 800, 600, 400 or 200
    std::int32_t autoRotate = 3;   // 1..7: 30 .. 180 seconds; 8 off
    std::int32_t compassOn = 0;
    std::int32_t colorScheme = 0;
    std::int32_t titleColor = 0;
    std::int32_t objectDialogColor = 0;
    std::int32_t jpegObjectAutoRun = 0;
    std::int32_t hotSpotArrowColor = 0;
    std::int32_t rotateDirection = 0;
    std::int32_t runLineColor = 0;
    std::int32_t disableObjectPrint = 0;
    std::int32_t activeVideoObject = 0;
    std::int32_t reservedDrl = 0;  // always 0
    std::int32_t plasmaRunLine = 0;
    std::int32_t disableAutostopPlasma = 0;
    std::int32_t disableAutoturnManual = 0;
    std::int32_t plasmaHideCursor = 0;
    FixedText<80> tourTitle;
    std::int32_t showHotSpots = 1;
    TitleInfo titleInfo;
    int soundCount = 0;  // rows whose sound slot was filled when read or edited

    // The panorama table. Rows 1..kMaxPanoramas exist at all times; rows
    // 1..panoramaCount() are the tour. panorama(n) throws std::out_of_range
    // for n outside 1..kMaxPanoramas.
    int panoramaCount() const { return panoramaCount_; }
    PanoramaItem& panorama(int n);
    const PanoramaItem& panorama(int n) const;
    std::span<PanoramaItem> panoramas();  // rows 1..panoramaCount()
    std::span<const PanoramaItem> panoramas() const;

    // The background sounds, played in order.
    int backgroundSoundCount() const { return backgroundSoundCount_; }
    std::span<const PathText> backgroundSounds() const;
    // Appends one; false when the table is full or the path is empty.
    bool add_background_sound(std::string_view path);
    // Removes row n (1-based); false when there is none.
    bool delete_background_sound(int n);

    // Empties every table and sets the option values of a cleared project
    // (mode 1, window 1, speed 3, rotation 3, volume 1000, angle 90,
    // zoom 4); the menu options keep their values.
    void clear();

    // Appends a panorama with the sound slot "#empty". Returns false, adding
    // nothing, when the table is full, the path is empty or already in the tour.
    bool add_panorama(std::string_view path);
    // Removes row n and moves every row above it down by one. False when
    // n is not a panorama of the tour.
    bool delete_panorama(int n);
    // Moves rows n..count up by one; row n receives the panorama (sound
    // "#empty"). n may be count + 1 (append). False when the table is full,
    // n is out of range, or the path is empty or already in the tour.
    bool insert_panorama(int n, std::string_view path);
    // True when a row 1..count holds exactly this path.
    bool contains_panorama(std::string_view path) const;

    // Sets the number of used rows directly (the reader counts them).
    void set_panorama_count(int count);

private:
    void reset_values();  // everything but the tables, as clear() leaves it

    // Sized once to their capacity and never resized.
    std::vector<PanoramaItem> rows_;
    std::vector<PathText> backgroundSounds_;
    int panoramaCount_ = 0;
    int backgroundSoundCount_ = 0;

public:
    friend bool operator==(const TourProject&, const TourProject&) = default;
};

// Seconds per panorama of the automatic tour for the interval item
// `autoRotate` 1..8 (30, 40, 50, 60, 90, 120, 180, kAutoTourOff); any
// other item is off.
int auto_tour_seconds(int item);

// The hot spots of panorama n renumbered as the builder does when a row
// is deleted or inserted: after deleting n, targets equal to n become 0 and
// greater ones fall by 1; after inserting at n, targets of n or more rise by
// 1 (targets beyond the table stay). Only the main target changes, not the
// additional ways; the panorama itself (row n) is left alone.
void renumber_targets_after_delete(TourProject& project, int deleted);
void renumber_targets_after_insert(TourProject& project, int inserted);

// True when (column, row) is 52 pixels or more away, in at least one
// direction, from every point in `others`.
bool far_enough(PlacedPoint candidate, std::span<const PlacedPoint> others);

// The hot spots of a panorama as placed points (image rows from the top).
std::vector<PlacedPoint> hot_spot_points(const PanoramaItem& row, std::int32_t image_height);
// Its used objects and its movie points (x or y not 0) as placed points.
std::vector<PlacedPoint> object_points(const PanoramaItem& row);
std::vector<PlacedPoint> movie_points(const PanoramaItem& row);

// A hot spot may be placed at (column, row) of an image of this size: the
// project has at least 2 panoramas, the row is at least 150 pixels from the
// top and the bottom, and the column is above 10 and within the width.
bool hot_spot_position_allowed(const TourProject& project, PlacedPoint at, std::int32_t image_width,
                               std::int32_t image_height);

}  // namespace tour::project
