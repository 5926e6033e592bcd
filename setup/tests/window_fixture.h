// Shared by the window tests: the application object, recording prompts and
// a small program-tour package.
#pragma once
#include <QApplication>
#include <QStringList>

#include "package_files.h"
#include "setup/app/setup_prompts.h"

namespace tour::setup::testing {

inline QApplication& application() {
    static int argc = 1;
    static char name[] = "setup_window_tests";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

// Answers every question as told and records what was shown.
class RecordingPrompts : public SetupPrompts {
public:
    bool replace_answer = true;
    std::optional<QString> folder_answer;
    std::function<void()> while_asked;  // runs inside the replace question
    int replace_questions = 0;
    QStringList results, errors;
    bool last_complete = false;

    bool ask_replace(QWidget*) override {
        ++replace_questions;
        if (while_asked) while_asked();
        return replace_answer;
    }
    void show_result(QWidget*, bool complete, const QString& text) override {
        last_complete = complete;
        results << text;
    }
    void show_error(QWidget*, const QString& text) override { errors << text; }
    std::optional<QString> choose_folder(QWidget*, const QString&) override { return folder_answer; }
};

inline std::vector<FileSpec> small_tour() {
    return {{"Lighthouse.exe", pattern_bytes(100'000, 1)},
            {"OBJECT\\lamp.jpg", pattern_bytes(2000, 2)},
            {"Lighthouse.spd", pattern_bytes(40'000, 3)}};
}

}  // namespace tour::setup::testing
