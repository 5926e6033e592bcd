/*
 * Carries out the stub's installation in a fixed order: find the payload, install it, play the
 * sound, register with the daemon, then tell one final message. Each early return skips every
 * later step. A missing payload therefore creates no folder, and a refusal tells nothing.
 */
#include "saverpack/stub/stub_flow.h"

#include "saverpack/stub/saver_install.h"
#include "saverpack/stub/saver_payload.h"
#include "saverpack/stub/saver_registration.h"

namespace tour::saverpack {

StubOutcome run_stub(const StubPlaces& places, StubUi& ui) {
    const SaverPayload payload = find_saver_payload(places.setup_program);
    if (!payload.found()) {
        ui.tell(StubUi::Kind::Information, kSaverFileError);
        return StubOutcome::kNoSaver;
    }
    // The replace question goes only through this callback, so install_saver alone decides whether
    // to ask.
    SaverInstall install = install_saver(places.setup_program, payload, places.folder, [&] { return ui.ask_replace(); });
    switch (install.outcome) {
        case SaverInstall::Outcome::kRefused:
            return StubOutcome::kRefused;
        case SaverInstall::Outcome::kFailed:
            ui.tell(StubUi::Kind::Error, install.message);
            return StubOutcome::kFailed;
        case SaverInstall::Outcome::kInstalled:
            break;
    }
    ui.play_sound();
    // The registration outcome is not checked; its message, whatever it says, is appended to the
    // completion text.
    const SaverRegistration registration = register_saver(places.settings, install.target);
    ui.tell(StubUi::Kind::Information, std::string(kSetupCompleted) + "\n\n" + registration.message);
    return StubOutcome::kInstalled;
}

}  // namespace tour::saverpack
