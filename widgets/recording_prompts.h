// For window tests: prompts that answer as told and record what was shown.
#pragma once
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

#include "widgets/prompts.h"

namespace tour::widgets {

class RecordingPrompts : public Prompts {
public:
    struct Shown {
        QString title, text;
        MessageIcon icon;
    };
    std::vector<Shown> messages, questions;
    std::vector<QString> chooser_titles;
    bool answer = true;
    // The next answers of the file and folder choosers, in order; an empty
    // queue or an empty text is a cancelled chooser.
    std::deque<QString> choices;

    void message(QWidget*, const QString& title, const QString& text, MessageIcon icon) override {
        messages.push_back({title, text, icon});
    }
    bool ask(QWidget*, const QString& title, const QString& text, MessageIcon icon, Answers) override {
        questions.push_back({title, text, icon});
        return answer;
    }
    std::optional<QString> open_file(QWidget*, const QString& title, const QString&, const QString&) override {
        return next(title);
    }
    std::optional<QString> save_file(QWidget*, const QString& title, const QString&, const QString&) override {
        return next(title);
    }
    std::optional<QString> choose_folder(QWidget*, const QString& title, const QString&) override {
        return next(title);
    }

private:
    std::optional<QString> next(const QString& title) {
        chooser_titles.push_back(title);
        if (choices.empty()) return std::nullopt;
        QString c = choices.front();
        choices.pop_front();
        if (c.isEmpty()) return std::nullopt;
        return c;
    }
};

}  // namespace tour::widgets
