/*
 * Builds the fixed-layout options record of a compiled tour from the project. The record is zeroed
 * first, then its reserved areas are filled with bytes from the caller's generator. Texts then go
 * into fixed-width fields through put_text, and numeric settings are copied, some of them
 * adjusted.
 */
#include "compiler/options_from_project.h"

#include <cstring>

#include "package/fixed_text.h"

namespace tour::compiler {

using package::kTitleInfoWidths;
using package::put_text;

package::TourOptions options_from_project(const project::TourProject& p, std::string_view title,
                                 int sound_mode, std::mt19937& random) {
    package::TourOptions o;
    // Zeroing first leaves every byte that is not set below at zero, including the unused tails of
    // text fields.
    std::memset(&o, 0, sizeof o);
    std::uniform_int_distribution<int> byte(0, 255);
    // The bytes come from the caller's generator, so a generator seeded the same way gives the
    // same reserved bytes.
    for (auto& b : o.reserved_3cc) b = static_cast<std::uint8_t>(byte(random));
    for (auto& b : o.reserved_bcc) b = static_cast<std::uint8_t>(byte(random));

    put_text(o.N22, p.firstName.str());
    put_text(o.N18, p.secondName.str());
    o.MOD = p.mode;
    o.SIZ = p.windowSize;
    o.ZOM = p.zoom;
    // Speed is stored tripled: speed 2 becomes 6.
    o.SPD = 3 * p.speed;
    o.FLS = p.showHotSpots;
    o.ROT = project::auto_tour_seconds(p.autoRotate);
    const std::string_view wtt[] = {p.titleInfo.title, p.titleInfo.company, p.titleInfo.designer,
                                    p.titleInfo.webPage, p.titleInfo.email, p.titleInfo.requirements};
    std::size_t at = 0;
    // The six title texts are packed back to back in WTT, each in its own width; `at` is the
    // running offset, so the second text starts at kTitleInfoWidths[0].
    for (std::size_t i = 0; i < 6; ++i) {
        put_text(std::span(o.WTT + at, kTitleInfoWidths[i]), wtt[i]);
        at += kTitleInfoWidths[i];
    }
    put_text(o.TIT, title);
    o.panorama_count = p.panoramaCount();
    o.sound_mode = sound_mode;
    o.ANG = static_cast<float>(p.viewAngle);
    // Volumes outside 1..1000 become 1000: 0 gives 1000, 500 stays 500, 1200 gives 1000.
    o.VOL = p.volume >= 1 && p.volume <= 1000 ? p.volume : 1000;
    o.LDD = p.loadDialogOff;
    o.COM = p.compassOn;
    o.EBC = p.colorScheme;
    // Set to 0 regardless of the project.
    o.about_disabled = 0;
    o.CMP = p.panoramasExternal;
    o.TCL = p.titleColor;
    o.VAC = p.hotSpotArrowColor;
    o.DOP = p.disableObjectPrint;
    o.DRL = p.reservedDrl;
    o.PRL = p.plasmaRunLine;
    o.PCO = p.plasmaHideCursor;
    o.DRV = p.rotateDirection;
    o.RLC = p.runLineColor;
    o.AVO = p.activeVideoObject;
    o.DAR = p.disableAutoturnManual;
    o.DAS = p.disableAutostopPlasma;
    o.OCL = p.objectDialogColor;
    o.OJA = p.jpegObjectAutoRun;
    return o;
}

}  // namespace tour::compiler
