// The builder window's commands that open dialogs, run long work or start
// other programs: files, compiling, the companion programs and help.
#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QStatusBar>
#include <QUrl>
#include <cstdlib>

#include "builder/app/builder_window.h"
#include "builder/app/custom_skin_dialog.h"
#include "builder/app/work_with_progress.h"
#include "builder/builtin_resources.h"
#include "builder/editing/texts.h"
#include "platform/own_file.h"
#include "platform/process.h"
#include "platform/tour_limits.h"

namespace tour::builder {

namespace fs = std::filesystem;

namespace {

// Failure gets the Error icon and success the Information icon. The text and caption are kept.
Message compile_message(const compiler::CompileMessage& m, bool ok) {
    return {ok ? MessageIcon::Information : MessageIcon::Error, m.text, m.caption};
}

}  // namespace

// Looks for the program next to the builder. It returns an empty path when that is not a regular
// file; the error_code overload keeps a failed check from throwing.
fs::path companion_program(const char* name) {
    const fs::path program = platform::sibling_program(name);
    std::error_code ec;
    return fs::is_regular_file(program, ec) ? program : fs::path();
}

// ---- Files -----------------------------------------------------------------

bool BuilderWindow::close_project() {
    // Returns whether the caller may go on. It is true when there is nothing to ask and false on
    // Cancel.
    if (model_.close_question() == CloseQuestion::None) return true;
    switch (prompts_.ask_save_changes(this, qtext(texts::kProgramCaption), qtext(texts::kSaveChangesQuestion))) {
        // Closing goes on only if the save leaves the model unmodified.
        case SaveAnswer::Save: return save_before_closing();
        case SaveAnswer::Discard: return true;
        case SaveAnswer::Cancel: break;
    }
    return false;
}

bool BuilderWindow::save_before_closing() {
    if (model_.project_file().empty()) {
        // A project that has never been saved goes through Save As with full paths. If the dialog
        // is cancelled, the project stays modified and the close is refused.
        save_project(project::PathMode::Full);
    } else {
        // Saved where it came from, in the way it was stored there.
        show_messages(model_.save(model_.project_file(), model_.project().pathMode == project::PathMode::Full
                                                             ? project::PathMode::Full
                                                             : project::PathMode::Local));
        refresh();
    }
    // The answer comes from the modified flag, so a failed save also stops the close.
    return !model_.modified();
}

void BuilderWindow::new_project() {
    // New, open and open_recent each call close_project first and do nothing when it returns
    // false.
    if (!close_project()) return;
    model_.clear_project();
    refresh();
}

void BuilderWindow::open_project() {
    if (!close_project()) return;
    const auto file = prompts_.choose_open_file(this, tr("Open Project"), qtext(texts::kProjectFilter),
                                                model_.project_folder());
    if (!file) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Messages shown = model_.open(*file);
    // The cursor is restored before any messages are shown.
    QApplication::restoreOverrideCursor();
    refresh();
    show_messages(shown);
}

void BuilderWindow::open_project_file(const fs::path& file) {
    // Unlike open_project, this does not ask about unsaved changes. run_builder_window uses it for
    // the file named at start.
    const Messages shown = model_.open(file);
    refresh();
    show_messages(shown);
}

void BuilderWindow::open_recent(int index) {
    if (!close_project()) return;
    const Messages shown = model_.open_recent(index);
    refresh();
    show_messages(shown);
}

void BuilderWindow::save_project(project::PathMode mode) {
    const bool local = mode == project::PathMode::Local;
    // The local-save warning is shown before the refusal check, so it appears even when saving is
    // then refused.
    if (local) prompts_.show(this, BuilderModel::local_save_warning());
    if (auto refusal = model_.save_refusal()) {
        prompts_.show(this, *refusal);
        return;
    }
    // The dialog starts at the current project file, or at the project folder when there is none
    // yet.
    const fs::path start = model_.project_file().empty() ? model_.project_folder() : model_.project_file();
    const auto file = prompts_.choose_save_file(this, local ? tr("Save Local Project As") : tr("Save Project As"),
                                                qtext(texts::kProjectFilter), start);
    if (!file) return;
    show_messages(model_.save(*file, mode));
    refresh();
}

void BuilderWindow::command_prompt() {
    model_.play(Cue::Tick);
    QString terminal = QStandardPaths::findExecutable(QStringLiteral("x-terminal-emulator"));
    // Falls back to the TERMINAL variable. If neither gives a program, or it fails to start, a
    // warning is shown.
    if (terminal.isEmpty()) terminal = qEnvironmentVariable("TERMINAL");
    if (terminal.isEmpty() || !startProgram(terminal, {}, qpath(model_.project_folder())))
        prompts_.show(this, {MessageIcon::Warning, std::string(texts::kNoTerminal), std::string(texts::kWarning)});
}

// ---- Compiling ---------------------------------------------------------------

void BuilderWindow::compile(CompileKind kind) {
    model_.play(Cue::Name);
    model_.stop_sounds();
    // The screen-saver window mode switches the dialog to the .scr caption and filter.
    const bool saver = model_.project().windowSize == platform::window_mode::kScreenSaver;
    const auto chosen = prompts_.choose_save_file(this, qtext(saver ? texts::kSaveTourScr : texts::kSaveTourExe),
                                                  qtext(saver ? texts::kTourFilterScr : texts::kTourFilterExe),
                                                  model_.default_tour_output());
    if (!chosen) return;
    const compiler::CompileSettings settings = model_.compile_settings(*chosen);
    const project::TourProject tour = model_.project();  // the worker reads its own copy
    model_.play(Cue::Mouse);
    // The lambda captures tour and settings by reference. This is sound because run_with_progress
    // returns its outcome while both are still in scope.
    const compiler::CompileOutcome outcome = run_with_progress(
        this, tr("Compiling %1 ...").arg(qpath(settings.output.filename())), [&tour, &settings] {
            BuiltinResources resources;
            return compiler::compile_tour(tour, settings, resources);
        });
    // The status message stays for 8000 ms. On failure it is replaced with an empty one.
    statusBar()->showMessage(outcome.ok ? tr("Compiled %1").arg(qpath(settings.output)) : QString(), 8000);
    // A failed compile, or a plain program build, ends here with its message. Test runs and image
    // builds continue only after a successful compile.
    if (!outcome.ok || kind == CompileKind::Program) {
        prompts_.show(this, compile_message(outcome.message, outcome.ok));
        return;
    }
    if (kind == CompileKind::Test) {
        // The window waits, disabled, while the tour runs.
        setEnabled(false);
        QProcess tour_program;
        tour_program.setWorkingDirectory(qpath(settings.output.parent_path()));
        QEventLoop loop;
        // The local loop ends when the tour exits or reports an error. If the tour does not start
        // within 5 s, the loop is skipped and the window is re-enabled.
        connect(&tour_program, &QProcess::finished, &loop, &QEventLoop::quit);
        connect(&tour_program, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
        tour_program.start(qpath(settings.output), {});
        if (tour_program.waitForStarted(5000)) loop.exec();
        setEnabled(true);
        return;
    }
    // An existing image from an earlier build is replaced only if the user answers yes.
    const fs::path image = settings.output.parent_path() / "OutputVT" / "autorun.exe";
    std::error_code ec;
    if (fs::exists(image, ec) && !prompts_.ask_yes_no(this, qtext(texts::kWarning), qtext(texts::kReplaceImage)))
        return;
    const compiler::CompileOutcome built = run_with_progress(this, tr("Building the CD/DVD image ..."), [&] {
        BuiltinResources resources;
        // The image is built from the file list of the compile above.
        return compiler::build_cd_image(tour, settings, outcome.file_list, resources);
    });
    prompts_.show(this, compile_message(built.message, built.ok));
}

// ---- Panorama commands with dialogs -------------------------------------------

void BuilderWindow::insert_panorama() {
    show_messages(model_.insert_panorama(selected_jpeg_names()));
    refresh();
}

void BuilderWindow::rename_panorama() {
    // Does nothing when selected() returns 0.
    if (model_.selected() == 0) return;
    const auto name = prompts_.ask_new_name(this);
    if (!name) return;
    show_messages(model_.rename_panorama(name->toStdString()));
    refresh();
}

void BuilderWindow::choose_jpeg_folder() {
    const auto folder = prompts_.choose_folder(this, qtext(texts::kSelectJpegDir), model_.jpeg_folder());
    if (!folder) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    model_.choose_jpeg_folder(*folder);
    QApplication::restoreOverrideCursor();
    refresh();
}

void BuilderWindow::choose_sound_folder() {
    const auto folder = prompts_.choose_folder(this, qtext(texts::kSelectSoundDir), model_.sound_folder());
    if (!folder) return;
    model_.choose_sound_folder(*folder);
    refresh();
}

// ---- Tools -----------------------------------------------------------------------

void BuilderWindow::start_companion(const char* name) {
    model_.play(Cue::Tick);
    const fs::path program = companion_program(name);
    // Nothing happens when the companion program is not found.
    if (!program.empty()) startProgram(qpath(program), {}, qpath(model_.project_folder()));
}

void BuilderWindow::choose_custom_skin() {
    model_.play(Cue::Tick);
    CustomSkinDialog dialog(model_, prompts_, this);
    dialog.exec();
    refresh();
}

void BuilderWindow::choose_custom_icon() {
    const auto file = prompts_.choose_open_file(this, qtext(texts::kSelectIcon), qtext(texts::kIconFilter),
                                                model_.browse_folder());
    if (file) model_.set_custom_icon(*file);
    // The window is refreshed even when the file choice was cancelled.
    refresh();
}

// ---- Help ------------------------------------------------------------------------

void BuilderWindow::open_manual(const char* file) {
    const fs::path manual = platform::own_folder() / file;
    std::error_code ec;
    // A warning is shown if the manual file is missing or the desktop cannot open it.
    if (!fs::is_regular_file(manual, ec) || !QDesktopServices::openUrl(QUrl::fromLocalFile(qpath(manual))))
        prompts_.show(this, {MessageIcon::Warning, "The manual could not be opened:\r\n" + manual.string(),
                             std::string(texts::kWarning)});
}

void BuilderWindow::open_web_page() {
    const std::string page = model_.project().titleInfo.webPage;
    if (page.empty()) {
        prompts_.show(this, {MessageIcon::Information, std::string(texts::kNoWebPage), std::string(texts::kInformation)});
        return;
    }
    // fromUserInput also accepts page addresses written without a scheme.
    QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromStdString(page)));
}

void BuilderWindow::show_about() {
    // TOUR_VERSION is joined to the text at compile time, as an adjacent string literal.
    prompts_.show(this, {MessageIcon::Information,
                         std::string(texts::kProgramCaption) + ", version " TOUR_VERSION "\r\n\r\n"
                         "Makes interactive 360-degree tours from panorama photographs:\r\n"
                         "tour programs, screen savers, CD/DVD images and web tours.",
                         "About"});
}

}  // namespace tour::builder
