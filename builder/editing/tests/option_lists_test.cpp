/*
 * Checks the option lists that turn menu item numbers, counted from 1, into TourProject field
 * values and back. option_items gives the texts, set_option_item writes the field, and option_item
 * reads the item back, or 0 when the value matches no item. A last check confirms that no radio or
 * check option shares a field with another.
 */
#include "builder/editing/option_lists.h"

#include <gtest/gtest.h>

#include <vector>

namespace tour::builder {
namespace {

TEST(OptionLists, ItemsStandForTheStoredValuesBothWays) {
    // Each case names a list, an item number counted from 1, a pointer to the field it writes, the
    // value expected there and the item's text.
    struct Case {
        OptionList list;
        int item;
        std::int32_t project::TourProject::*field;
        std::int32_t value;
        std::string_view text;
    };
    // Item and value often differ: Mode item 1 stores 0, Volume item 2 stores 800 for " 80%
    // volume", and ViewAngle item 6 stores 65.
    const Case cases[] = {
        {OptionList::Mode, 1, &project::TourProject::mode, 0, " 1: Mode - [Draft]"},
        {OptionList::WindowSize, 4, &project::TourProject::windowSize, 4, " 4: ScreenSaver *"},
        {OptionList::Speed, 5, &project::TourProject::speed, 5, " 5: Turbo speed"},
        {OptionList::AutoTour, 8, &project::TourProject::autoRotate, 8, " 8: Auto Mode OFF"},
        {OptionList::AutoTour, 6, &project::TourProject::autoRotate, 6, " 6: auto 120sec."},
        {OptionList::Volume, 2, &project::TourProject::volume, 800, " 80% volume"},
        {OptionList::ViewAngle, 1, &project::TourProject::viewAngle, 90, " 90  Full view"},
        {OptionList::ViewAngle, 6, &project::TourProject::viewAngle, 65, " 65  view"},
        {OptionList::Zoom, 3, &project::TourProject::zoom, 3, " 3: Zoom - 0.6L"},
    };
    for (const auto& c : cases) {
        project::TourProject p;
        // Items count from 1, so the text sits at item - 1 in the vector.
        EXPECT_EQ(option_items(c.list)[static_cast<std::size_t>(c.item - 1)], c.text);
        // Each case gets a fresh project, so no earlier case leaves a value behind.
        ASSERT_TRUE(set_option_item(p, c.list, c.item));
        EXPECT_EQ(p.*c.field, c.value) << c.text;
        EXPECT_EQ(option_item(p, c.list), c.item) << c.text;
    }
}

TEST(OptionLists, TheStartUpProjectShowsTheDefaultItemsAndStrangeValuesShowNone) {
    project::TourProject p;
    const std::pair<OptionList, int> defaults[] = {{OptionList::Mode, 2},   {OptionList::WindowSize, 1},
                                                   {OptionList::Speed, 2},  {OptionList::AutoTour, 3},
                                                   {OptionList::Volume, 1}, {OptionList::ViewAngle, 1},
                                                   {OptionList::Zoom, 5}};
    for (auto [list, item] : defaults) EXPECT_EQ(option_item(p, list), item);
    p.volume = 750;
    // 750 matches no volume item, so the item read back is 0.
    EXPECT_EQ(option_item(p, OptionList::Volume), 0);
    // Speed has no item 6. The call returns false and the field keeps its starting value of 2.
    EXPECT_FALSE(set_option_item(p, OptionList::Speed, 6));
    EXPECT_EQ(p.speed, 2);
}

TEST(OptionLists, EveryMenuOptionHasItsOwnField) {
    std::vector<std::int32_t project::TourProject::*> fields;
    for (const auto& r : radio_options()) fields.push_back(r.field);
    for (const auto& c : check_options()) fields.push_back(c.field);
    // Each pair of the 13 fields is compared once, with j > i, so two options writing the same
    // field would fail here.
    for (std::size_t i = 0; i < fields.size(); ++i)
        for (std::size_t j = i + 1; j < fields.size(); ++j) EXPECT_NE(fields[i], fields[j]) << i << " " << j;
    EXPECT_EQ(radio_options().size(), 6u);
    EXPECT_EQ(check_options().size(), 7u);
}

}  // namespace
}  // namespace tour::builder
