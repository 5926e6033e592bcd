// What the player's about and author windows take from the tour options:
// the six texts of the title information WTT, whether the author window
// opens by itself after the first panorama, and whether "About" is
// offered.
#pragma once
#include <array>
#include <span>
#include <string>

#include "package/tour_options.h"

namespace tour::player {

// Title, company, author, web page, e-mail, requisitions: each field cut
// from its place in WTT (200, 100, 100, 100, 100 and 200 bytes), ended at
// its first zero byte, its blanks at both ends removed, and turned into
// UTF-8 for showing (a field that is not UTF-8 is taken as Windows-1252).
using TitleInfoTexts = std::array<std::string, 6>;
TitleInfoTexts title_info_texts(std::span<const char, 800> wtt);

// The author window opens once after the first panorama when the title
// (the first 200 bytes) shows anything but blanks.
bool author_window_due(std::span<const char, 800> wtt);

// The About button is offered unless the tour disables it.
bool about_offered(const package::TourOptions& options);

}  // namespace tour::player
