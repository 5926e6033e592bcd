/*
 * Sets up the builder window tests: one process-wide QApplication made on first use, prompts that
 * answer from queues the test fills, and a window built over a fresh model. Each RecordingPrompts
 * method records the caption or title it was shown and pops the next queued answer. When a queue
 * is empty it answers with a refusal: false, SaveAnswer::Cancel or no path. WindowFixture makes
 * sure the application exists before it creates the window, since Qt widgets need one.
 */
#include "window_fixture.h"

#include "sample/sample_tour.h"

namespace tour::builder::testing {

namespace fs = std::filesystem;

QApplication& application() {
    // QApplication keeps references to argc and argv for its whole life, so both are static rather
    // than locals that would die when this function returns.
    static int argc = 1;
    static char name[] = "builder_window_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: its clean-up at exit would run after parts of the X
    // connection it needs are gone.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

bool RecordingPrompts::confirm(QWidget*, const QString& caption, const QString& question) {
    questions.push_back(caption);
    questions.push_back(question);
    // An empty queue answers "no", so a test that queues nothing sees every confirmation declined.
    if (confirmations.empty()) return false;
    const bool answer = confirmations.front();
    confirmations.pop_front();
    return answer;
}

// Shares confirm's queue and record, so a test queues the answers to both kinds of question in the
// order they are asked.
bool RecordingPrompts::ask_yes_no(QWidget* parent, const QString& caption, const QString& question) {
    return confirm(parent, caption, question);
}

SaveAnswer RecordingPrompts::ask_save_changes(QWidget*, const QString& caption, const QString& question) {
    questions.push_back(caption);
    questions.push_back(question);
    // With no queued answer the save question is cancelled, which leaves the caller's pending
    // action undone.
    if (saveAnswers.empty()) return SaveAnswer::Cancel;
    const SaveAnswer answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
}

namespace {

// An empty queue gives nullopt, the same as the user closing the chooser without picking anything.
std::optional<fs::path> next(std::deque<std::optional<fs::path>>& queue) {
    if (queue.empty()) return std::nullopt;
    auto answer = queue.front();
    queue.pop_front();
    return answer;
}

}  // namespace

std::optional<fs::path> RecordingPrompts::choose_folder(QWidget*, const QString& title, const fs::path&) {
    titles.push_back(title);
    return next(folders);
}

std::optional<fs::path> RecordingPrompts::choose_open_file(QWidget*, const QString& title, const QString&,
                                                           const fs::path&) {
    titles.push_back(title);
    return next(files);
}

std::optional<fs::path> RecordingPrompts::choose_save_file(QWidget*, const QString& title, const QString&,
                                                           const fs::path&) {
    // Open and save choosers draw from the same files queue, so their answers are consumed in call
    // order.
    titles.push_back(title);
    return next(files);
}

// sounds is declared before model, so it already exists when the model is given it. application()
// must run before BuilderWindow is built because Qt widgets need a QApplication.
WindowFixture::WindowFixture(const fs::path& folder) : model(sounds, {folder, folder / "config" / "ql_ktx.spm"}) {
    application();
    window = std::make_unique<BuilderWindow>(model, prompts);
}

void write_sample_panoramas(const fs::path& folder, int width) {
    fs::create_directories(folder / "QLF");
    const auto& panoramas = sample::sample_panoramas();
    // Each panorama's index in the sample list is passed as its number, with the same width for
    // all of them.
    for (std::size_t i = 0; i < panoramas.size(); ++i)
        sample::write_sample_panorama(folder / "QLF" / panoramas[i].file, static_cast<int>(i), width);
}

}  // namespace tour::builder::testing
