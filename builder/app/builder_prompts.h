// Every question, message box and file chooser of the builder's windows,
// behind one interface so that the window tests can answer them.
#pragma once
#include <QString>
#include <filesystem>
#include <optional>

#include "builder/editing/feedback.h"

class QWidget;

namespace tour::builder {

enum class SaveAnswer { Save, Discard, Cancel };

class BuilderPrompts {
public:
    virtual ~BuilderPrompts() = default;
    // A message box of the editing model.
    virtual void show(QWidget* parent, const Message& message) = 0;
    // OK / Cancel: true for OK.
    virtual bool confirm(QWidget* parent, const QString& caption, const QString& question) = 0;
    // Yes / No (exclamation icon): true for Yes.
    virtual bool ask_yes_no(QWidget* parent, const QString& caption, const QString& question) = 0;
    // Save / Discard / Cancel for a changed project.
    virtual SaveAnswer ask_save_changes(QWidget* parent, const QString& caption, const QString& question) = 0;
    // The folder browser; nothing when cancelled.
    virtual std::optional<std::filesystem::path> choose_folder(QWidget* parent, const QString& title,
                                                               const std::filesystem::path& start) = 0;
    // File choosers; `start` is a folder or a proposed file.
    virtual std::optional<std::filesystem::path> choose_open_file(QWidget* parent, const QString& title,
                                                                  const QString& filter,
                                                                  const std::filesystem::path& start) = 0;
    virtual std::optional<std::filesystem::path> choose_save_file(QWidget* parent, const QString& title,
                                                                  const QString& filter,
                                                                  const std::filesystem::path& start) = 0;
    // The rename dialog: the new name, or nothing for "Cansel".
    virtual std::optional<QString> ask_new_name(QWidget* parent) = 0;
};

// The real ones: message boxes and Qt's file dialogs.
class DialogPrompts : public BuilderPrompts {
public:
    void show(QWidget* parent, const Message& message) override;
    bool confirm(QWidget* parent, const QString& caption, const QString& question) override;
    bool ask_yes_no(QWidget* parent, const QString& caption, const QString& question) override;
    SaveAnswer ask_save_changes(QWidget* parent, const QString& caption, const QString& question) override;
    std::optional<std::filesystem::path> choose_folder(QWidget* parent, const QString& title,
                                                       const std::filesystem::path& start) override;
    std::optional<std::filesystem::path> choose_open_file(QWidget* parent, const QString& title,
                                                          const QString& filter,
                                                          const std::filesystem::path& start) override;
    std::optional<std::filesystem::path> choose_save_file(QWidget* parent, const QString& title,
                                                          const QString& filter,
                                                          const std::filesystem::path& start) override;
    std::optional<QString> ask_new_name(QWidget* parent) override;
};

// Texts of the model (UTF-8, CR LF line breaks) as Qt shows them.
QString qtext(std::string_view text);
QString qpath(const std::filesystem::path& path);
std::filesystem::path fspath(const QString& path);

}  // namespace tour::builder
