/*
 * Drives one export command. Default message, browser and dialog hooks are filled in when none
 * were set, then the options dialog runs. An ExportRequest is built from the command and the
 * dialog and run in the progress window. A failed result shows an error box. A test export opens
 * the output in the browser through a fresh preview server, and any other export shows the
 * result's message as information.
 */
#include "webexport/app/flash_export.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>
#include <ctime>

#include "webexport/app/export_options_dialog.h"
#include "webexport/app/export_progress_window.h"
#include "webexport/preview_server.h"

namespace tour::webexport {

FlashExport::FlashExport(ResourceLookup resources) : resources_(std::move(resources)) {}
FlashExport::~FlashExport() = default;

FlashExportOutcome FlashExport::ExportFlashTour(QWidget* parent, project::TourProject& project,
                                                const FlashExportCommand& command) {
    if (!message) {
        message = [](QWidget* w, const QString& text, const QString& caption, bool error) {
            if (error) QMessageBox::critical(w, caption, text);
            else QMessageBox::information(w, caption, text);
        };
    }
    if (!open_address) open_address = [](const QString& a) { return QDesktopServices::openUrl(QUrl(a)); };
    if (!run_dialog) run_dialog = [](ExportOptionsDialog& d) { return d.exec() == QDialog::Accepted; };

    FlashExportOutcome outcome;
    // The dialog starts from the stored settings; load_settings falls back to the defaults when
    // the file is missing or damaged.
    ExportOptionsDialog dialog(load_settings(command.settings_file), project, command.settings_file, parent);
    if (!run_dialog(dialog)) {
        outcome.cancelled = true;
        return outcome;
    }
    ExportRequest request;
    request.project_folder = command.project_folder;
    request.settings = dialog.settings();
    request.target = command.target;
    request.html_name = command.html_name;
    request.cd_image = command.cd_image;
    request.disk_scripts = dialog.disk_scripts();
    const std::time_t now = std::time(nullptr);
    // The request carries the local time of the export; localtime_r fills the tm in place.
    localtime_r(&now, &request.now);

    ExportProgressWindow progress(parent);
    outcome.result = progress.run(project, request, resources_);
    const auto& r = outcome.result;
    QString text = QString::fromStdString(r.message);
    // CR LF pairs in the result message become single newlines for the message box.
    text.replace("\r\n", "\n");
    if (!r.ok()) {
        message(parent, text, QString::fromStdString(r.caption), true);
        return outcome;
    }
    if (command.open_when_done && !command.cd_image) {
        // A new server for every export: the folder was replaced by this one.
        server_.reset();
        server_ = std::make_unique<PreviewServer>(command.target);
        if (server_->ok()) {
            outcome.opened_address = QString::fromStdString(server_->address(command.html_name));
            if (open_address(outcome.opened_address)) return outcome;
        }
        // Reached when the server did not start or the browser could not be opened; the export
        // itself succeeded.
        message(parent, "The tour was exported, but no browser could be opened for it.", "Warning", false);
        return outcome;
    }
    message(parent, text, QString::fromStdString(r.caption), false);
    return outcome;
}

}  // namespace tour::webexport
