// The builder's "Check project" list: the project check's entries, errors
// and warnings, one row each. A double click on a row of a panorama asks the
// main window to select that panorama; "Check again" runs the check anew
// (after the author has mended something), "Close" ends the dialog.
#pragma once
#include <QDialog>
#include <functional>

#include "builder/check/project_check.h"

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace tour::builder {

class CheckDialog : public QDialog {
    Q_OBJECT
public:
    // `run` checks the project as it stands; it runs at once and on "Check again".
    explicit CheckDialog(std::function<check::CheckReport()> run, QWidget* parent = nullptr);

    QTreeWidget* list() const { return list_; }
    QString summary() const;

    // Runs the check again and shows its entries.
    void check_again();

signals:
    // A row of panorama n (1-based) was double-clicked.
    void panorama_chosen(int panorama);

private:
    void show_report(const check::CheckReport& report);
    void row_activated(QTreeWidgetItem* item);

    std::function<check::CheckReport()> run_;
    QLabel* summary_ = nullptr;
    QTreeWidget* list_ = nullptr;
};

}  // namespace tour::builder
