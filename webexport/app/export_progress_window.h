// The small window shown while a web export runs: "Export to Flash" with
// the lines "Checking the size" and "Convert to flash format", a progress
// bar of 0..200 and "Please wait. Preparing Virtual Tour". The export runs
// on a worker thread; the window stays responsive and shows each step.
#pragma once
#include <QDialog>

#include "project/tour_project.h"
#include "webexport/web_export.h"

class QLabel;
class QProgressBar;
class QCloseEvent;

namespace tour::webexport {

class ExportProgressWindow : public QDialog {
    Q_OBJECT
public:
    explicit ExportProgressWindow(QWidget* parent = nullptr);

    // Shows the window, runs the export and closes the window when it ends.
    ExportResult run(const project::TourProject& project, ExportRequest request, const ResourceLookup& resources);

    QProgressBar* bar() const { return bar_; }
    QLabel* step_label() const { return step_; }
    int highest_value() const { return highest_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override {}  // Escape does not leave a running export

private:
    QProgressBar* bar_ = nullptr;
    QLabel* step_ = nullptr;
    bool running_ = false;
    int highest_ = 0;
};

}  // namespace tour::webexport
