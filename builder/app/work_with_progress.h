// Long work of the builder window (a compile, a CD/DVD image) runs on a
// worker thread while a progress window shows and the builder keeps
// painting.
#pragma once
#include <QEventLoop>
#include <QFutureWatcher>
#include <QProgressDialog>
#include <QtConcurrent/QtConcurrentRun>

namespace tour::builder {

// Runs `work` on a worker thread under a window-modal "Please wait" window
// labelled `label`, turning the event loop until it ends; returns its
// result. `work` must not touch widgets.
template <class Work>
auto run_with_progress(QWidget* parent, const QString& label, Work work) -> decltype(work()) {
    using Result = decltype(work());
    QProgressDialog progress(label, QString(), 0, 0, parent);
    progress.setWindowTitle(QObject::tr("Please wait"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setCancelButton(nullptr);
    progress.setMinimumDuration(0);
    progress.setMinimumWidth(360);
    QFutureWatcher<Result> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcher<Result>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run(std::move(work)));
    progress.show();
    if (!watcher.isFinished()) loop.exec();
    return watcher.result();
}

}  // namespace tour::builder
