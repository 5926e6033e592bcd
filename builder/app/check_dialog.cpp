/*
 * Shows the result of a project check as a three-column list under a one-line summary. The
 * constructor builds the widgets and then calls check_again, so the list is filled before the
 * dialog first appears. check_again calls the stored run function and passes its report to
 * show_report, which clears the list and refills it. Each row keeps its panorama number under
 * kPanoramaRole. row_activated reads that number back on a double click and emits panorama_chosen;
 * project-wide rows carry 0 and emit nothing.
 */
#include "builder/app/check_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tour::builder {

namespace {

// Item data role on column 0 that holds the entry's panorama number, or 0 for an entry about the
// whole project.
constexpr int kPanoramaRole = Qt::UserRole;

// Joins a count with the singular or plural word: (1, "error", "errors") gives "1 error", and (0,
// ...) gives "0 errors".
QString count_text(int n, const char* one, const char* many) {
    return QString::number(n) + " " + (n == 1 ? one : many);
}

// Builds a detached row for one entry; the caller's addTopLevelItem gives the tree ownership of
// it. Any severity other than kError is shown as a warning.
QTreeWidgetItem* row_of(const check::CheckEntry& entry, QStyle* style) {
    auto* item = new QTreeWidgetItem;
    const bool error = entry.severity == check::Severity::kError;
    item->setIcon(0, style->standardIcon(error ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxWarning));
    item->setText(0, error ? "Error" : "Warning");
    QString where = "Project";
    // A panorama number above 0 names the panorama, so 3 and "Hall" give "3  Hall"; 0 or below
    // falls back to "Project".
    if (entry.panorama > 0) where = QString::number(entry.panorama) + "  " + QString::fromStdString(entry.panoramaName);
    item->setText(1, where);
    item->setText(2, QString::fromStdString(entry.message));
    // The full message is repeated as a tooltip because the stretched last column may cut it
    // short.
    item->setToolTip(2, item->text(2));
    item->setData(0, kPanoramaRole, entry.panorama);
    return item;
}

}  // namespace

CheckDialog::CheckDialog(std::function<check::CheckReport()> run, QWidget* parent)
    : QDialog(parent), run_(std::move(run)) {
    setWindowTitle("Check project");
    resize(760, 420);
    summary_ = new QLabel(this);
    list_ = new QTreeWidget(this);
    list_->setColumnCount(3);
    list_->setHeaderLabels({"", "Panorama", "Problem"});
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAlternatingRowColors(true);
    list_->header()->setStretchLastSection(true);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { row_activated(item); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* again = buttons->addButton("Check again", QDialogButtonBox::ActionRole);
    connect(again, &QPushButton::clicked, this, &CheckDialog::check_again);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(list_, 1);
    layout->addWidget(new QLabel("Double-click a problem to select its panorama.", this));
    layout->addWidget(buttons);
    // The check runs during construction, so run_ must already be callable here.
    check_again();
}

QString CheckDialog::summary() const { return summary_->text(); }

void CheckDialog::check_again() { show_report(run_()); }

void CheckDialog::show_report(const check::CheckReport& report) {
    list_->clear();
    for (const auto& entry : report.entries) list_->addTopLevelItem(row_of(entry, style()));
    // Only the severity and panorama columns are fitted to their contents; the message column
    // stretches over the rest.
    for (int c = 0; c < 2; ++c) list_->resizeColumnToContents(c);
    if (report.entries.empty())
        summary_->setText("No problems found: the project is ready to compile.");
    else
        summary_->setText(count_text(report.errors(), "error", "errors") + ", " +
                          count_text(report.warnings(), "warning", "warnings") +
                          (report.errors() > 0 ? ": the compile or the tour would fail." : "."));
}

void CheckDialog::row_activated(QTreeWidgetItem* item) {
    // A null item, or a row of the whole project, yields 0, and no signal is emitted.
    const int panorama = item ? item->data(0, kPanoramaRole).toInt() : 0;
    if (panorama > 0) emit panorama_chosen(panorama);
}

}  // namespace tour::builder
