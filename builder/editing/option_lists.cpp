/*
 * Maps the seven drop-down lists of the builder window onto fields of TourProject through tables.
 * option_items gives a list's texts, field_of picks the project member, and value_of_item turns a
 * 1-based item into the value stored. option_item searches those values in reverse, and
 * set_option_item writes one after checking the item. The radio and check tables of the Options
 * menu are built once and handed out as spans.
 */
#include "builder/editing/option_lists.h"

#include <array>

namespace tour::builder {

using project::TourProject;

namespace {

// The length of each array is the item count of its list, which option_item and set_option_item
// both rely on.
constexpr std::string_view kMode[] = {" 1: Mode - [Draft]", " 2: Mode - [Mixed]", " 3: Mode - [High]"};
constexpr std::string_view kWindowSize[] = {" 1: Standart size *", " 2: Full Size *", " 3: Plasma *",
                                            " 4: ScreenSaver *"};
constexpr std::string_view kSpeed[] = {" 1: Slow speed", " 2: Medium speed", " 3: Normal speed", " 4: Fast speed",
                                       " 5: Turbo speed"};
constexpr std::string_view kAutoTour[] = {" 1: auto 30 sec.", " 2: auto 40 sec.", " 3: auto 50 sec.",
                                          " 4: auto 60 sec.", " 5: auto 90 sec.", " 6: auto 120sec.",
                                          " 7: auto 180sec.", " 8: Auto Mode OFF"};
constexpr std::string_view kVolume[] = {" 100% Bk Sound", " 80% volume", " 60% volume", " 40% volume",
                                        " 20% volume"};
constexpr std::string_view kViewAngle[] = {" 90  Full view", " 85  view", " 80  view", " 75  view", " 70  view",
                                           " 65  view"};
constexpr std::string_view kZoom[] = {" 1: Zoom - 0.2L", " 2: Zoom - 0.4L", " 3: Zoom - 0.6L",
                                      " 4: Zoom - 0.8L", " 5: Zoom - 1.0L", " 6: Zoom - 1.2L"};

// Stored values of the lists whose items are not simply 1, 2, 3, ...
constexpr std::array<std::int32_t, 5> kVolumeValues = {1000, 800, 600, 400, 200};
// These run parallel to the item texts: Volume item 2 stores 800, and ViewAngle item 2 (" 85
// view") stores 85.
constexpr std::array<std::int32_t, 6> kViewAngleValues = {90, 85, 80, 75, 70, 65};

// The value item `item` stores, for item 1..count.
std::int32_t value_of_item(OptionList list, int item) {
    switch (list) {
        // Mode stores a 0-based value, so item 1 stores 0. Lists without their own case store the
        // item number itself, so Speed item 3 stores 3. Both callers keep item within 1..count,
        // which the array lookups need.
        case OptionList::Mode: return item - 1;
        case OptionList::Volume: return kVolumeValues[static_cast<std::size_t>(item - 1)];
        case OptionList::ViewAngle: return kViewAngleValues[static_cast<std::size_t>(item - 1)];
        default: return item;
    }
}

// Returns a pointer to a member, so one function serves both reading and writing. Zoom breaks out
// of the switch to the shared return.
std::int32_t TourProject::*field_of(OptionList list) {
    switch (list) {
        case OptionList::Mode: return &TourProject::mode;
        case OptionList::WindowSize: return &TourProject::windowSize;
        case OptionList::Speed: return &TourProject::speed;
        case OptionList::AutoTour: return &TourProject::autoRotate;
        case OptionList::Volume: return &TourProject::volume;
        case OptionList::ViewAngle: return &TourProject::viewAngle;
        case OptionList::Zoom: break;
    }
    return &TourProject::zoom;
}

}  // namespace

// Each array converts to a span of its full length.
std::span<const std::string_view> option_items(OptionList list) {
    switch (list) {
        case OptionList::Mode: return kMode;
        case OptionList::WindowSize: return kWindowSize;
        case OptionList::Speed: return kSpeed;
        case OptionList::AutoTour: return kAutoTour;
        case OptionList::Volume: return kVolume;
        case OptionList::ViewAngle: return kViewAngle;
        case OptionList::Zoom: break;
    }
    return kZoom;
}

int option_item(const TourProject& project, OptionList list) {
    // A linear reverse search over the items. Volume 600 gives item 3, while 700, or a Mode value
    // of 5, matches no item and gives 0.
    const std::int32_t value = project.*field_of(list);
    const int count = static_cast<int>(option_items(list).size());
    for (int item = 1; item <= count; ++item)
        if (value_of_item(list, item) == value) return item;
    return 0;
}

bool set_option_item(TourProject& project, OptionList list, int item) {
    // The range is checked before the write, so a refused item changes nothing.
    if (item < 1 || item > static_cast<int>(option_items(list).size())) return false;
    project.*field_of(list) = value_of_item(list, item);
    return true;
}

std::span<const RadioOption> radio_options() {
    // A function-local static, built on the first call. The returned spans stay valid for the rest
    // of the program.
    static const RadioOption kRadios[] = {
        {"Color scheme of a tour",
         {"Standard", "Red", "Green", "Gray", "Magenta", "Combo1", "Combo2"},
         &TourProject::colorScheme},
        {"Title tour name color",
         {"Standard", "Yellow", "Silver", "Orange", "Green", "Blue", "Gray"},
         &TourProject::titleColor},
        {"Executable Hot Spot arrow color",
         {"Standard", "Gold", "Magenta", "Orange", "Green", "Blue", "Gray"},
         &TourProject::hotSpotArrowColor},
        {"Object dialog color", {"Standard", "Black", "White", "Dark Blue", "Cyan"}, &TourProject::objectDialogColor},
        {"Set direction of rotate way", {"Auto (Combo)", "Left", "Right"}, &TourProject::rotateDirection},
        {"Run Line Color", {"Standard (Green)", "Red", "White"}, &TourProject::runLineColor},
    };
    return kRadios;
}

std::span<const CheckOption> check_options() {
    // The check items are built the same way, once and in menu order.
    static const CheckOption kChecks[] = {
        {"Enable Active Video Object", &TourProject::activeVideoObject},
        {"Enable Jpeg object Auto-Run", &TourProject::jpegObjectAutoRun},
        {"Add [Run Line] for Plasma mode", &TourProject::plasmaRunLine},
        {"Hide Cursor for Plasma mode", &TourProject::plasmaHideCursor},
        {"Disable Obj Print button", &TourProject::disableObjectPrint},
        {"Disable Autostop for Plasma mode", &TourProject::disableAutostopPlasma},
        {"Disable Autoturn for manual mode", &TourProject::disableAutoturnManual},
    };
    return kChecks;
}

}  // namespace tour::builder
