// The option lists of the builder window and the project options of its
// "&Options" menu, as tables: the item texts, and how an item stands for a
// value of the project.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "project/tour_project.h"

namespace tour::builder {

// The seven drop-down lists of the window.
enum class OptionList { Mode, WindowSize, Speed, AutoTour, Volume, ViewAngle, Zoom };
inline constexpr OptionList kOptionLists[] = {OptionList::Mode,   OptionList::WindowSize, OptionList::Speed,
                                              OptionList::AutoTour, OptionList::Volume, OptionList::ViewAngle,
                                              OptionList::Zoom};

// The list's item texts, item 1 first.
std::span<const std::string_view> option_items(OptionList list);

// The 1-based item that shows the project's value, or 0 when none does.
int option_item(const project::TourProject& project, OptionList list);

// Sets the project value of item `item` (1-based); false, changing
// nothing, for an item outside the list.
bool set_option_item(project::TourProject& project, OptionList list, int item);

// A radio submenu of "&Options": item k (0-based) stores the value k.
struct RadioOption {
    std::string_view title;
    std::vector<std::string_view> items;
    std::int32_t project::TourProject::*field;
};

// A check item of "&Options": checked stores 1, cleared 0.
struct CheckOption {
    std::string_view text;
    std::int32_t project::TourProject::*field;
};

// The colour and direction submenus, in menu order.
std::span<const RadioOption> radio_options();
// The project flags, in menu order.
std::span<const CheckOption> check_options();

}  // namespace tour::builder
