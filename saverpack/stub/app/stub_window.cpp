/*
 * Runs the installer stub with Qt message boxes: DialogUi answers run_stub's requests to tell, ask
 * and play a sound, and the outcome becomes the exit code.
 */
#include "saverpack/stub/app/stub_window.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/media/sdl_media.h"
#include "platform/user_folders.h"
#include "saverpack/stub/saver_install.h"
#include "saverpack/stub/saver_registration.h"
#include "saverpack/stub/stub_flow.h"
#include "stub_sounds.h"

namespace tour::saverpack {

namespace {

class DialogUi : public StubUi {
public:
    void tell(Kind kind, const std::string& text) override {
        if (kind == Kind::Error)
            QMessageBox::critical(nullptr, kStubErrorTitle, QString::fromStdString(text));
        else
            QMessageBox::information(nullptr, kStubTitle, QString::fromStdString(text));
    }
    bool ask_replace() override {
        // Anything other than an explicit Yes counts as a refusal to replace.
        QMessageBox box(QMessageBox::Information, kStubTitle, kReplaceQuestion, QMessageBox::Yes | QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    }
    void play_sound() override { media_.play_sound(stub_sounds::find("config")); }

private:
    platform::SdlMedia media_;  // the sound plays on while the last message shows
};

}  // namespace

int run_stub_window(int argc, char** argv, const std::filesystem::path& own_file) {
    QApplication app(argc, argv);
    DialogUi ui;
    StubPlaces places{own_file, platform::user_programs_folder(), screensaver_settings_file()};
    const StubOutcome outcome = run_stub(places, ui);
    // A declined replacement counts as a normal end, so only the other outcomes exit with 1.
    return outcome == StubOutcome::kInstalled || outcome == StubOutcome::kRefused ? 0 : 1;
}

}  // namespace tour::saverpack
