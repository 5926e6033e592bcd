/*
 * Builds the converter window and wires its buttons to the search, setup-writing and viewing
 * actions. A search runs synchronously inside run_search, and its callbacks update the status
 * lines, feed partial results into the list model and pump the event loop. That pumping lets the
 * Search button, relabelled Cancel, set cancel_ while the search is still on the stack. While
 * searching_ is set the other buttons are disabled and closing is refused. Making a setup takes
 * the selected row's path, asks for a target, confirms any replacement and writes the setup
 * program from the stub.
 */
#include "saverpack/app/saverpack_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <ctime>

#include "platform/desktop_launcher.h"
#include "platform/process.h"
#include "saverpack/app/saver_list_model.h"
#include "saverpack/app/saverpack_art.h"
#include "saverpack/saver_search.h"
#include "saverpack/setup_maker.h"
#include "widgets/prompts.h"

namespace tour::saverpack {

namespace {

// Lines of the side panel under the picture; the first is set bold.
const char* const kSideTexts[] = {"ScreenSaver Installation", "Fast recursive SCR", "file converter for Windows,",
                                  "QL_KTX panorama,", "Screen Saver utility"};

const QString kHelp = QStringLiteral(
    "Double-click on a search result to view the file.\n"
    "Sort columns by clicking on the ListView headers.\n"
    "________________________________________________\n"
    "Select any ScreenSaver (*.SCR) file and press the button:\n"
    "<Make Screen Saver Setup> for making Screen Saver Setup file.\n"
    "Save it in any folder.");

const QString kAbout = QStringLiteral(
    "Velmora Virtual Tour Builder\n"
    "Screen Saver Setup Converter v8.00\n\n"
    "Finds screen savers and wraps each into a setup program\n"
    "that installs it for the user who runs it.\n\n"
    "Velmora Imagery Studios");

QString qstr(const std::string& s) { return QString::fromStdString(s); }

QLabel* status_label(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QWidget* side_panel(QWidget* parent) {
    auto* panel = new QWidget(parent);
    auto* column = new QVBoxLayout(panel);
    auto* picture = new QLabel(panel);
    picture->setPixmap(QPixmap::fromImage(side_picture()));
    column->addWidget(picture);
    for (const char* text : kSideTexts) {
        auto* label = new QLabel(QString::fromUtf8(text), panel);
        QFont bold = label->font();
        // Only the first line is bold; the pointer comparison holds because the loop walks the
        // same array.
        bold.setBold(text == kSideTexts[0]);
        label->setFont(bold);
        column->addWidget(label);
    }
    column->addStretch(1);
    panel->setFixedWidth(210);
    return panel;
}

}  // namespace

SaverpackWindow::SaverpackWindow(std::span<const std::uint8_t> stub, widgets::Prompts& prompts, QWidget* parent)
    : QWidget(parent), stub_(stub), prompts_(prompts) {
    setWindowTitle(QString::fromUtf8(kSaverpackTitle));
    setWindowIcon(window_icon());
    resize(960, 600);

    // The search starts from the home folder with the pattern "*.SCR" by default.
    folder_ = new QLineEdit(QDir::homePath(), this);
    pattern_ = new QLineEdit(QStringLiteral("*.SCR"), this);
    browse_ = button(" &Browse...", &SaverpackWindow::browse);
    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Start from:"), this), 0, 0);
    fields->addWidget(folder_, 0, 1);
    fields->addWidget(browse_, 0, 2);
    fields->addWidget(new QLabel(QStringLiteral("Search *.SCR:"), this), 1, 0);
    fields->addWidget(pattern_, 1, 1);

    model_ = new SaverListModel(this);
    list_ = new QTableView(this);
    list_->setModel(model_);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setShowGrid(false);
    list_->setWordWrap(false);
    list_->setTextElideMode(Qt::ElideMiddle);  // both ends of a long folder show
    list_->verticalHeader()->hide();
    list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() + 4);
    list_->horizontalHeader()->setSectionsClickable(true);
    list_->horizontalHeader()->setHighlightSections(false);
    // Starting widths for the name, folder, size and modified columns; the last column then
    // stretches to fill.
    const int widths[kColumnCount] = {170, 300, 110, 140};
    for (int c = 0; c < kColumnCount; ++c) list_->setColumnWidth(c, widths[c]);
    list_->horizontalHeader()->setStretchLastSection(true);
    // Each header click sorts by that column through the model, which also flips the direction.
    connect(list_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { model_->sort_by(static_cast<Column>(column)); });
    connect(list_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { open_entry(i.row()); });

    status_ = status_label(this);
    summary_ = status_label(this);

    search_ = button("&Search", &SaverpackWindow::search);
    make_ = button("M&ake Screen Saver Setup", &SaverpackWindow::make_setup);
    help_ = button("&Help", &SaverpackWindow::show_help);
    about_ = button("A&bout", &SaverpackWindow::show_about);
    exit_ = new QPushButton(QStringLiteral("E&xit"), this);
    connect(exit_, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {search_, make_, help_, about_, exit_}) buttons->addWidget(b);
    // The stretch after the second button pushes Help, About and Exit to the right.
    buttons->insertStretch(2, 1);

    auto* main = new QVBoxLayout;
    main->addLayout(fields);
    main->addWidget(list_, 1);
    main->addWidget(status_);
    main->addWidget(summary_);
    main->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(side_panel(this));
    layout->addLayout(main, 1);
}

// Creates a button with a mnemonic text and connects its click to the given member function of
// this window.
QPushButton* SaverpackWindow::button(const char* text, void (SaverpackWindow::*action)()) {
    auto* b = new QPushButton(QString::fromUtf8(text), this);
    connect(b, &QPushButton::clicked, this, action);
    return b;
}

void SaverpackWindow::search() {
    // When not searching, the click starts a search. A click while searching comes from the event
    // pump inside that search and only asks whether to abort. A yes sets cancel_, which the next
    // keep_going check returns.
    if (!searching_) {
        run_search();
        return;
    }
    if (prompts_.ask(this, QStringLiteral("ScreenSaver *.SCR FindFile"), QStringLiteral("Abort the search?"),
                     widgets::MessageIcon::Question))
        cancel_ = true;
}

bool SaverpackWindow::keep_searching() {
    // Handles pending events, including a Cancel click, before reporting whether the search may
    // continue.
    QApplication::processEvents();
    return !cancel_;
}

void SaverpackWindow::set_searching(bool on) {
    searching_ = on;
    search_->setText(on ? QStringLiteral("&Cancel") : QStringLiteral("&Search"));
    // Every button but Search/Cancel is disabled and both fields are read-only. This keeps the
    // search's inputs fixed and stops any other action from starting mid-search.
    for (QPushButton* b : {browse_, make_, help_, about_, exit_}) b->setEnabled(!on);
    folder_->setReadOnly(on);
    pattern_->setReadOnly(on);
}

void SaverpackWindow::run_search() {
    model_->clear();
    summary_->clear();
    // Reset before the search so a cancel from the last run does not stop this one.
    cancel_ = false;
    set_searching(true);
    const std::string pattern = pattern_->text().toStdString();
    SearchCallbacks callbacks;
    callbacks.entering = [this](const std::string& folder) { status_->setText(qstr("Searching: " + folder + "...")); };
    callbacks.found_twenty = [this](const SearchResult& so_far) {
        // add_new appends only the entries beyond those already listed, so each batch of twenty
        // extends the list without duplicates.
        model_->add_new(so_far.entries);
        summary_->setText(QString::number(so_far.count));
    };
    callbacks.keep_going = [this] { return keep_searching(); };
    const SearchResult result = search_savers(folder_->text().toStdString(), pattern, callbacks);
    // This last call adds whatever came after the final batch; the status line then gives the
    // count and the summary line the search summary.
    model_->add_new(result.entries);
    status_->setText("Found: " + QString::number(result.count));
    summary_->setText(qstr(search_summary(result, pattern)));
    set_searching(false);
}

void SaverpackWindow::make_setup() {
    const QModelIndexList rows = list_->selectionModel()->selectedRows();
    // With no selection a message is shown and nothing is written.
    if (rows.isEmpty()) {
        prompts_.message(this, QStringLiteral("Screen Saver Setup"),
                         QStringLiteral("Select a screen saver in the list first."), widgets::MessageIcon::Information);
        return;
    }
    const std::filesystem::path saver = entry_path(model_->entry(rows.first().row()));
    // The save dialog opens in the screen saver's folder; a cancelled dialog ends here.
    auto chosen = prompts_.save_file(this, QStringLiteral("Save [PE/EXE]"), QStringLiteral("Screen Saver Setup (*.EXE)"),
                                     qstr(saver.parent_path().string()));
    if (!chosen) return;
    // The ".exe" is added before the question, so that the file the
    // question names is the one that would be replaced.
    const std::filesystem::path target = setup_target(chosen->toStdString());
    std::error_code ec;
    // Existence is checked with an error code, so a check that fails counts as no existing file
    // and no question is asked.
    if (std::filesystem::exists(target, ec) &&
        !prompts_.ask(this, QStringLiteral("Save File"), "Replace existing copy of " + qstr(target.string()) + " ?",
                      widgets::MessageIcon::Warning, widgets::Answers::OkCancel))
        return;
    MadeSetup made = make_saver_setup(stub_, saver, target);
    // Any outcome other than written shows the maker's message as an error; on success the report
    // uses the current time.
    if (made.outcome != MadeSetup::Outcome::kWritten) {
        prompts_.message(this, QStringLiteral("Error"), qstr(made.message), widgets::MessageIcon::Error);
        return;
    }
    prompts_.message(this, QStringLiteral("Screen Saver Setup"), qstr(success_message(std::time(nullptr))),
                     widgets::MessageIcon::Information);
}

void SaverpackWindow::show_help() {
    prompts_.message(this, QStringLiteral("Quick help..."), kHelp, widgets::MessageIcon::Information);
}

void SaverpackWindow::show_about() {
    prompts_.message(this, QStringLiteral("About"), kAbout, widgets::MessageIcon::Information);
}

void SaverpackWindow::browse() {
    auto chosen = prompts_.choose_folder(this, QStringLiteral("Start from"), folder_->text());
    if (chosen) folder_->setText(*chosen);
}

void SaverpackWindow::open_entry(int row) {
    if (row < 0 || row >= model_->rowCount()) return;
    // A screen saver runs for viewing with "/s"; a file that is no program
    // of this system goes to the desktop's handler.
    const std::filesystem::path file = entry_path(model_->entry(row));
    // If this start fails, the file goes to the desktop's open command. That attempt's error
    // replaces the first, so only the fallback's failure is shown.
    std::string error = platform::start_detached(file, {"/s"}, file.parent_path());
    if (!error.empty()) {
        const auto open = platform::open_document_command(file);
        error = platform::start_detached(open[0], {open.begin() + 1, open.end()});
    }
    if (!error.empty()) prompts_.message(this, QStringLiteral("Error"), qstr(error), widgets::MessageIcon::Error);
}

void SaverpackWindow::closeEvent(QCloseEvent* event) {
    // Closing is refused while a search runs, because the search is still executing inside this
    // window's code.
    if (searching_) event->ignore();
    else event->accept();
}

}  // namespace tour::saverpack
