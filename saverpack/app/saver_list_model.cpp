/*
 * Holds the search entries as strings and lets the table view read each cell on request through
 * entry_field, as one flat level of rows in four columns. Rows grow only by appending the unseen
 * tail of a growing result list. Sorting reorders the stored entries in place under a model reset.
 */
#include "saverpack/app/saver_list_model.h"

#include "platform/display_text.h"

namespace tour::saverpack {

int SaverListModel::rowCount(const QModelIndex& parent) const {
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

int SaverListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant SaverListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const auto column = static_cast<Column>(index.column());
    if (role == Qt::TextAlignmentRole && column == Column::Size)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    std::string_view text = entry_field(entry(index.row()), column);
    // Size text loses any leading spaces for display; its right alignment comes from the alignment
    // role instead.
    if (column == Column::Size)
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return QString::fromStdString(platform::display_text(text));
}

QVariant SaverListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    static const char* const kTitles[kColumnCount] = {"Name", "In folder", "Size", "Modified"};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kColumnCount) return {};
    return QString::fromLatin1(kTitles[section]);
}

void SaverListModel::clear() {
    beginResetModel();
    entries_.clear();
    endResetModel();
}

void SaverListModel::add_new(const std::vector<std::string>& entries) {
    // `entries` must begin with the rows already shown, and only its tail is inserted. With 20
    // shown and 35 given, rows 20 to 34 are added; a list no longer than the shown one adds
    // nothing.
    if (entries.size() <= entries_.size()) return;
    beginInsertRows({}, rowCount(), static_cast<int>(entries.size()) - 1);
    entries_.insert(entries_.end(), entries.begin() + static_cast<std::ptrdiff_t>(entries_.size()), entries.end());
    endInsertRows();
}

void SaverListModel::sort_by(Column column) {
    // The direction flips before sorting and is shared by all columns, so the first call sorts
    // ascending and clicking another column still flips it.
    ascending_ = !ascending_;
    beginResetModel();
    sort_entries(entries_, column, ascending_);
    endResetModel();
}

}  // namespace tour::saverpack
