/*
 * Runs a web export on a worker thread while a modal window shows its progress. run() shows the
 * window and installs a progress callback that posts each value and step text to the GUI thread.
 * It then spins a local event loop until the worker posts a quit. After the worker is joined,
 * updates still queued are delivered before the window hides, and closeEvent refuses to close
 * while running_ is set.
 */
#include "webexport/app/export_progress_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QVBoxLayout>
#include <thread>

namespace tour::webexport {

ExportProgressWindow::ExportProgressWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Export to Flash");
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Checking the size", this));
    layout->addWidget(new QLabel("Convert to flash format", this));
    bar_ = new QProgressBar(this);
    bar_->setRange(0, kProgressRange);
    bar_->setValue(0);
    layout->addWidget(bar_);
    layout->addWidget(new QLabel("Please wait.\nPreparing Virtual Tour", this));
    step_ = new QLabel(this);
    step_->setObjectName("step");
    layout->addWidget(step_);
    setMinimumWidth(360);
}

ExportResult ExportProgressWindow::run(const project::TourProject& project, ExportRequest request,
                                       const ResourceLookup& resources) {
    show();
    running_ = true;
    QEventLoop loop;
    ExportResult result;
    // Called on the worker thread; the step is copied into a QString first, so the queued lambda
    // holds its own text rather than the view.
    request.progress = [this](int value, std::string_view step) {
        const QString text = QString::fromUtf8(step.data(), static_cast<qsizetype>(step.size()));
        QMetaObject::invokeMethod(this, [this, value, text] {
            // highest_ keeps the largest value reported, even when a later step reports a lower
            // one.
            highest_ = std::max(highest_, value);
            bar_->setValue(value);
            step_->setText(text);
        }, Qt::QueuedConnection);
    };
    // The worker reads request and writes result by reference; both live on this stack frame, so
    // join() must come before returning.
    std::thread worker([&] {
        result = export_web_tour(project, request, resources);
        QMetaObject::invokeMethod(&loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    QCoreApplication::sendPostedEvents(this);  // the last progress steps
    running_ = false;
    hide();
    return result;
}

void ExportProgressWindow::closeEvent(QCloseEvent* event) {
    if (running_) event->ignore();
    else QDialog::closeEvent(event);
}

}  // namespace tour::webexport
