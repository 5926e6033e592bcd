// Shared by the builder window tests: the application, prompts that answer
// from queues and record what was shown, and a window on a model whose
// folders start in a scratch folder.
#pragma once
#include <QApplication>
#include <deque>
#include <memory>

#include "builder/app/builder_prompts.h"
#include "builder/app/builder_window.h"
#include "builder/editing/tests/editing_fixture.h"

namespace tour::builder::testing {

QApplication& application();

class RecordingPrompts : public BuilderPrompts {
public:
    std::vector<Message> shown;
    std::vector<QString> titles;  // of the file and folder choosers, in order
    std::deque<std::optional<std::filesystem::path>> folders, files;
    std::deque<SaveAnswer> saveAnswers;
    std::deque<bool> confirmations;
    std::optional<QString> newName;

    void show(QWidget*, const Message& message) override { shown.push_back(message); }
    bool confirm(QWidget*, const QString& caption, const QString& question) override;
    bool ask_yes_no(QWidget*, const QString& caption, const QString& question) override;
    SaveAnswer ask_save_changes(QWidget*, const QString&, const QString&) override;
    std::optional<std::filesystem::path> choose_folder(QWidget*, const QString& title,
                                                       const std::filesystem::path&) override;
    std::optional<std::filesystem::path> choose_open_file(QWidget*, const QString& title, const QString&,
                                                          const std::filesystem::path&) override;
    std::optional<std::filesystem::path> choose_save_file(QWidget*, const QString& title, const QString&,
                                                          const std::filesystem::path&) override;
    std::optional<QString> ask_new_name(QWidget*) override { return newName; }

    std::vector<QString> questions;  // captions and texts of confirm and ask_yes_no
};

// A window on a fresh model; the folders start in `folder`.
struct WindowFixture {
    explicit WindowFixture(const std::filesystem::path& folder);
    RecordingSounds sounds;
    BuilderModel model;
    RecordingPrompts prompts;
    std::unique_ptr<BuilderWindow> window;
};

// The four sample panoramas (`width` x width/2) in folder/QLF.
void write_sample_panoramas(const std::filesystem::path& folder, int width);

}  // namespace tour::builder::testing
