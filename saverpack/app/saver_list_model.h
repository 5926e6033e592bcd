// The search results as the list shows them: a virtual table whose cells
// are read from the entries on request, sorted by a column's text.
#pragma once
#include <QAbstractTableModel>
#include <string>
#include <vector>

#include "saverpack/saver_search.h"

namespace tour::saverpack {

class SaverListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void clear();
    // Shows the entries of `result` not shown yet.
    void add_new(const std::vector<std::string>& entries);
    // Sorts by `column`; the direction alternates with every call.
    void sort_by(Column column);
    bool ascending() const { return ascending_; }
    const std::string& entry(int row) const { return entries_[static_cast<std::size_t>(row)]; }

private:
    std::vector<std::string> entries_;
    bool ascending_ = false;  // the first sort is ascending
};

}  // namespace tour::saverpack
