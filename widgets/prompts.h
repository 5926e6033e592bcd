// The questions, messages and file choosers of a window, behind one
// interface so that tests can answer them (see recording_prompts.h).
#pragma once
#include <QString>
#include <optional>

class QWidget;

namespace tour::widgets {

enum class MessageIcon { Information, Warning, Error, Question };
enum class Answers { YesNo, OkCancel };

class Prompts {
public:
    virtual ~Prompts() = default;
    virtual void message(QWidget* parent, const QString& title, const QString& text, MessageIcon icon) = 0;
    // True for Yes (or OK).
    virtual bool ask(QWidget* parent, const QString& title, const QString& text, MessageIcon icon,
                     Answers answers = Answers::YesNo) = 0;
    // File and folder choosers; nothing when cancelled. `filter` in Qt's
    // form, "Project (*.SPI)". The save chooser asks nothing about an
    // existing file: the caller does.
    virtual std::optional<QString> open_file(QWidget* parent, const QString& title, const QString& filter,
                                             const QString& start) = 0;
    virtual std::optional<QString> save_file(QWidget* parent, const QString& title, const QString& filter,
                                             const QString& start) = 0;
    virtual std::optional<QString> choose_folder(QWidget* parent, const QString& title,
                                                 const QString& start) = 0;
};

// The real ones: message boxes and Qt's file dialogs.
class DialogPrompts : public Prompts {
public:
    void message(QWidget* parent, const QString& title, const QString& text, MessageIcon icon) override;
    bool ask(QWidget* parent, const QString& title, const QString& text, MessageIcon icon,
             Answers answers) override;
    std::optional<QString> open_file(QWidget* parent, const QString& title, const QString& filter,
                                     const QString& start) override;
    std::optional<QString> save_file(QWidget* parent, const QString& title, const QString& filter,
                                     const QString& start) override;
    std::optional<QString> choose_folder(QWidget* parent, const QString& title, const QString& start) override;
};

}  // namespace tour::widgets
