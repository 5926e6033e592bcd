// The questions and messages of the setup window, behind one interface so
// that tests can answer them.
#pragma once
#include <QString>
#include <optional>

class QWidget;

namespace tour::setup {

class SetupPrompts {
public:
    virtual ~SetupPrompts() = default;
    // "Replace existing copy of the Virtual Tour ?": true for Yes.
    virtual bool ask_replace(QWidget* parent) = 0;
    // The end of an installation: complete (information) or not (warning).
    virtual void show_result(QWidget* parent, bool complete, const QString& text) = 0;
    // A failure, with the caption "Error".
    virtual void show_error(QWidget* parent, const QString& text) = 0;
    // The folder browser; nothing when cancelled.
    virtual std::optional<QString> choose_folder(QWidget* parent, const QString& start) = 0;
};

// The real ones: message boxes and the platform's folder chooser.
class DialogPrompts : public SetupPrompts {
public:
    bool ask_replace(QWidget* parent) override;
    void show_result(QWidget* parent, bool complete, const QString& text) override;
    void show_error(QWidget* parent, const QString& text) override;
    std::optional<QString> choose_folder(QWidget* parent, const QString& start) override;
};

}  // namespace tour::setup
