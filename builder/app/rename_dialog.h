// "Rename pano in a project": a label, an edit box, OK and "Cansel".
#pragma once
#include <QDialog>

class QLineEdit;

namespace tour::builder {

class RenameDialog : public QDialog {
    Q_OBJECT
public:
    explicit RenameDialog(QWidget* parent = nullptr);
    QString new_name() const;

private:
    QLineEdit* edit_;
};

}  // namespace tour::builder
