// The builder's web export commands ("Export FLASH", "Export FLASH/Test",
// "Make FLASH as CD/DVD Image"): the options dialog, the progress window,
// then the completion message, the page in the browser through the preview
// server, or the CD/DVD image.
#pragma once
#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>

#include "project/tour_project.h"
#include "webexport/web_export.h"

namespace tour::webexport {

class PreviewServer;
class ExportOptionsDialog;

struct FlashExportCommand {
    std::filesystem::path project_folder;
    std::filesystem::path target;    // the export folder
    std::string html_name;           // the host page's file name
    bool open_when_done = false;     // "Export FLASH/Test"
    bool cd_image = false;           // "Make FLASH as CD/DVD Image"
    std::filesystem::path settings_file;  // ql_ktx_ef.ini
};

// What the command showed and did, for the caller and for tests.
struct FlashExportOutcome {
    bool cancelled = false;
    ExportResult result;
    QString opened_address;  // the preview address opened in the browser
};

class FlashExport {
public:
    explicit FlashExport(ResourceLookup resources);
    ~FlashExport();

    // Runs ExportFlashTour for `project` from `parent`.
    FlashExportOutcome ExportFlashTour(QWidget* parent, project::TourProject& project, const FlashExportCommand& command);

    // Replaced by tests: shows a message box; opens an address in the browser.
    std::function<void(QWidget*, const QString& text, const QString& caption, bool error)> message;
    std::function<bool(const QString& address)> open_address;
    // Replaced by tests: runs the options dialog (true: "Process").
    std::function<bool(ExportOptionsDialog&)> run_dialog;

private:
    ResourceLookup resources_;
    std::unique_ptr<PreviewServer> server_;  // serves the last export opened
};

}  // namespace tour::webexport
