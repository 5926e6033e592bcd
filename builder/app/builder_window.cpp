/*
 * Main window that shows a BuilderModel and passes user input to it. The constructor builds the
 * menus and widgets, connects control and menu signals, then calls refresh(). Nearly every handler
 * calls the model and then refresh(), which rewrites all widgets from the model with refreshing_
 * set, so that the signals raised by those writes are ignored instead of being fed back into the
 * model. Messages, questions and file choosers all go through BuilderPrompts, and menu items
 * served by other dialogs stay disabled until wire() connects them.
 */
#include "builder/app/builder_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStatusBar>
#include <QThread>
#include <QToolButton>

#include "builder/app/artwork.h"
#include "builder/app/hot_spot_editor_dialog.h"
#include "builder/app/preview_widget.h"
#include "builder/editing/hot_spot_editor.h"
#include "builder/editing/texts.h"
#include "platform/process.h"

namespace tour::builder {

namespace fs = std::filesystem;

namespace {

// Fills a list with `items`, keeping the selected row when it still exists.
void fill_list(QListWidget* list, const std::vector<std::string>& items, int selected_row) {
    // Blocks the list's signals so that clear() and setCurrentRow() do not reach the row handlers.
    // A row of -1 leaves nothing selected.
    const QSignalBlocker block(list);
    list->clear();
    for (const auto& item : items) list->addItem(QString::fromStdString(item));
    list->setCurrentRow(selected_row);
}

// Shortens the path in the middle to `width` pixels in the label's font.
QString elided_folder(const fs::path& folder, const QLabel* label, int width) {
    return label->fontMetrics().elidedText(qpath(folder), Qt::ElideMiddle, width);
}

}  // namespace

// connect_controls reads the widgets in c_, so the central widget is built before the connections
// are made, and refresh() runs last to show the model's initial state.
BuilderWindow::BuilderWindow(BuilderModel& model, BuilderPrompts& prompts, QWidget* parent)
    : QMainWindow(parent), model_(model), prompts_(prompts) {
    setWindowIcon(builder_icon());
    setAcceptDrops(true);
    menus_ = build_menus(menuBar(), this);
    setCentralWidget(build_central());
    statusBar()->setSizeGripEnabled(false);
    // Default launcher for external programs: it converts the arguments and reports success when
    // start_detached returns an empty result. As a member, it can be replaced.
    startProgram = [](const QString& program, const QStringList& arguments, const QString& folder) {
        std::vector<std::string> args;
        for (const QString& a : arguments) args.push_back(a.toStdString());
        return platform::start_detached(fspath(program), args, fspath(folder)).empty();
    };
    connect_controls();
    connect_menus();
    refresh();
}

BuilderWindow::~BuilderWindow() = default;

// Enables an item disabled in connect_menus and runs `open` followed by refresh() on each trigger.
// The id must already be registered, otherwise at() throws; wiring the same id twice runs both
// handlers.
void BuilderWindow::wire(ActionId id, std::function<void()> open) {
    QAction* item = menus_[id];
    item->setEnabled(true);
    connect(item, &QAction::triggered, this, [this, open = std::move(open)] {
        open();
        refresh();
    });
}

// ---- Input from the controls ---------------------------------------------

void BuilderWindow::connect_controls() {
    connect(c_.jpegFolderButton, &QToolButton::clicked, this, &BuilderWindow::choose_jpeg_folder);
    connect(c_.soundFolderButton, &QToolButton::clicked, this, &BuilderWindow::choose_sound_folder);
    connect(c_.addPanorama, &QPushButton::clicked, this,
            [this] { add_with_progress(selected_jpeg_names()); });
    connect(c_.addAll, &QPushButton::clicked, this, [this] { add_with_progress(model_.jpeg_files()); });
    connect(c_.jpegList, &QListWidget::itemDoubleClicked, this,
            [this] { add_with_progress(selected_jpeg_names()); });
    connect(c_.changePanorama, &QPushButton::clicked, this, [this] {
        show_messages(model_.change_panorama(selected_jpeg_names()));
        refresh();
    });
    connect(c_.addSound, &QPushButton::clicked, this, [this] {
        if (auto* item = c_.soundList->currentItem()) model_.add_sound(item->text().toStdString());
        refresh();
    });
    // List rows are 0-based and model panoramas 1-based: row 2 selects panorama 3, and a cleared
    // list (row -1) selects 0.
    connect(c_.panoramaList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!refreshing_) select_panorama(row + 1);
    });
    connect(c_.soundRows, &QListWidget::currentRowChanged, this, [this](int row) {
        if (refreshing_) return;
        model_.select_sound_row(row + 1);
        refresh();
    });
    connect(c_.backgroundList, &QListWidget::currentRowChanged, this, [this](int row) {
        // Unlike the other lists, this one does not redraw after the model call.
        if (!refreshing_) model_.select_background(row + 1);
    });
    connect(c_.deletePanorama, &QPushButton::clicked, this, [this] {
        model_.delete_panorama();
        refresh();
    });
    connect(c_.deleteSound, &QPushButton::clicked, this, [this] {
        model_.delete_sound();
        refresh();
    });
    connect(c_.deleteBackground, &QPushButton::clicked, this, [this] {
        model_.delete_background_sound();
        refresh();
    });

    // setPlainText during refresh also emits textChanged, hence the guard. The yaw box uses
    // textEdited, which only user edits emit, so it needs none.
    connect(c_.textBox, &QPlainTextEdit::textChanged, this, [this] {
        if (!refreshing_) model_.set_text_box(c_.textBox->toPlainText().toStdString());
    });
    connect(c_.yawBox, &QLineEdit::textEdited, this, [this](const QString& t) { model_.set_yaw_box(t.toStdString()); });
    connect(c_.textButton, &QPushButton::clicked, this, [this] {
        model_.apply_text();
        refresh();
    });
    // refresh() calls setValue, which re-emits valueChanged; the guard stops that from moving the
    // model again.
    connect(c_.pitch, &QSlider::valueChanged, this, [this](int v) {
        if (refreshing_) return;
        model_.move_pitch_slider(v);
        refresh();
    });
    connect(c_.compass, &QSlider::valueChanged, this, [this](int v) {
        if (refreshing_) return;
        model_.move_compass_slider(v);
        refresh();
    });
    connect(c_.preview, &PreviewWidget::left_clicked, this, &BuilderWindow::preview_left_click);
    connect(c_.objectOn, &QCheckBox::toggled, this, [this](bool on) {
        if (refreshing_) return;
        model_.set_object_on(on);
        refresh();
    });
    connect(c_.movieOn, &QCheckBox::toggled, this, [this](bool on) {
        if (refreshing_) return;
        model_.set_movie_on(on);
        refresh();
    });
    connect(c_.preview, &PreviewWidget::right_clicked, this, &BuilderWindow::open_hot_spot_editor);

    using project::TourProject;
    // Each checkbox is paired with the int32 field of TourProject that set_flag writes. The
    // init-capture copies the structured binding into the lambda.
    const std::pair<QCheckBox*, std::int32_t TourProject::*> flags[] = {
        {c_.compassOn, &TourProject::compassOn},
        {c_.soundOff, &TourProject::soundOff},
        {c_.showHotSpots, &TourProject::showHotSpots},
        {c_.loadDialogOff, &TourProject::loadDialogOff}};
    for (auto [box, field] : flags)
        connect(box, &QCheckBox::toggled, this, [this, field = field](bool on) {
            if (refreshing_) return;
            model_.set_flag(field, on);
            refresh();
        });
    for (auto [list, combo] : c_.optionLists)
        connect(combo, &QComboBox::currentIndexChanged, this, [this, list = list](int index) {
            if (refreshing_) return;
            // Combo indices start at 0 and option items at 1: index 2 sets item 3. refresh_options
            // undoes this with -1.
            model_.set_option(list, index + 1);
            refresh();
        });
    connect(c_.skinList, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (refreshing_) return;
        // The skin index is passed unchanged; refresh_options shows -1 as a custom skin.
        model_.choose_skin(index);
        refresh();
    });
    const std::pair<QLineEdit*, bool (BuilderModel::*)(std::string_view)> names[] = {
        {c_.firstName, &BuilderModel::set_first_name},
        {c_.secondName, &BuilderModel::set_second_name},
        {c_.tourTitle, &BuilderModel::set_tour_title}};
    for (auto [edit, set] : names)
        connect(edit, &QLineEdit::textEdited, this, [this, set = set](const QString& text) {
            (model_.*set)(text.toStdString());
            // Typing a name only updates the modified marker and does not run a full refresh.
            setWindowModified(model_.modified());
        });
    connect(c_.clearProject, &QPushButton::clicked, this, &BuilderWindow::new_project);
    connect(c_.version, &QPushButton::clicked, this, &BuilderWindow::show_about);
}

void BuilderWindow::connect_menus() {
    // Menu items that map directly to a parameterless member function.
    const std::pair<ActionId, void (BuilderWindow::*)()> commands[] = {
        {ActionId::NewProject, &BuilderWindow::new_project},
        {ActionId::OpenProject, &BuilderWindow::open_project},
        {ActionId::CommandPrompt, &BuilderWindow::command_prompt},
        {ActionId::InsertPanorama, &BuilderWindow::insert_panorama},
        {ActionId::RenamePanorama, &BuilderWindow::rename_panorama},
        {ActionId::CustomSkin, &BuilderWindow::choose_custom_skin},
        {ActionId::CustomIcon, &BuilderWindow::choose_custom_icon},
        {ActionId::WebPage, &BuilderWindow::open_web_page},
        {ActionId::About, &BuilderWindow::show_about},
    };
    for (auto [id, command] : commands) connect(menus_[id], &QAction::triggered, this, command);
    connect(menus_[ActionId::SaveProject], &QAction::triggered, this, [this] { save_project(project::PathMode::Full); });
    connect(menus_[ActionId::SaveLocalProject], &QAction::triggered, this,
            [this] { save_project(project::PathMode::Local); });
    connect(menus_[ActionId::Exit], &QAction::triggered, this, &QWidget::close);
    connect(menus_[ActionId::Compile], &QAction::triggered, this, [this] { compile(CompileKind::Program); });
    connect(menus_[ActionId::CompileTest], &QAction::triggered, this, [this] { compile(CompileKind::Test); });
    connect(menus_[ActionId::CompileCd], &QAction::triggered, this, [this] { compile(CompileKind::CdImage); });
    connect(menus_[ActionId::Help], &QAction::triggered, this, [this] { open_manual("ql_ktx.html"); });
    connect(menus_[ActionId::QuickStart], &QAction::triggered, this, [this] { open_manual("QuickStart.html"); });
    connect(menus_[ActionId::ScreenSaverUtility], &QAction::triggered, this, [this] { start_companion("saverpack"); });
    connect(menus_[ActionId::PathUtility], &QAction::triggered, this, [this] { start_companion("Dirmend"); });
    // Each recent slot captures its 0-based index k.
    for (int k = 0; k < static_cast<int>(menus_.recent.size()); ++k)
        connect(menus_.recent[static_cast<std::size_t>(k)], &QAction::triggered, this, [this, k] { open_recent(k); });

    // The builder's own options.
    const ActionId modes[] = {ActionId::SoundInExe, ActionId::SoundInFolder, ActionId::SoundMixed};
    // The mode number is the item's position in `modes`, 0 to 2. refresh_menus indexes the same
    // array with sound_mode(), so the two must keep the same order.
    for (int mode = 0; mode < 3; ++mode)
        connect(menus_[modes[mode]], &QAction::triggered, this, [this, mode] { model_.set_sound_mode(mode); });
    // triggered(bool) carries the item's new checked state.
    connect(menus_[ActionId::PanoramasExternal], &QAction::triggered, this, [this](bool on) {
        model_.set_panoramas_external(on);
        refresh();
    });
    connect(menus_[ActionId::SoundSupportOff], &QAction::triggered, this,
            [this](bool on) { model_.set_sounds_muted(on); });
    connect(menus_[ActionId::TooltipHelp], &QAction::triggered, this, [this](bool on) {
        model_.set_tooltips(on);
        refresh_menus();
    });
    connect(menus_[ActionId::PanoramaCheck], &QAction::triggered, this, [this](bool on) {
        // The wait cursor is shown only while set_panorama_check runs.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        model_.set_panorama_check(on);
        QApplication::restoreOverrideCursor();
        refresh();
    });
    connect(menus_[ActionId::DisableAbout], &QAction::triggered, this,
            [this](bool on) { model_.set_about_disabled(on); });
    // Indices r and k map back through radio_options() in the order options_menu built them, and
    // choosing item k sets the option's value to k.
    for (std::size_t r = 0; r < menus_.radios.size(); ++r)
        for (std::size_t k = 0; k < menus_.radios[r].size(); ++k)
            connect(menus_.radios[r][k], &QAction::triggered, this, [this, r, k] {
                model_.set_radio_option(radio_options()[r], static_cast<int>(k));
                refresh();
            });
    for (std::size_t k = 0; k < menus_.checks.size(); ++k)
        connect(menus_.checks[k], &QAction::triggered, this, [this, k](bool on) {
            model_.set_check_option(check_options()[k], on);
            refresh();
        });

    // Items whose dialogs other parts of the builder bring stay disabled
    // until wire() connects them.
    for (ActionId id : {ActionId::ExportFlash, ActionId::ExportFlashTest, ActionId::ExportFlashCd,
                        ActionId::TitleWindow, ActionId::TourMap, ActionId::RemoveMap, ActionId::AddMultimedia,
                        ActionId::AddObjects, ActionId::CheckProject})
        menus_[id]->setEnabled(false);
    // Only set_slot_choosers enables these two checkboxes, and only for a chooser that is set.
    c_.objectOn->setEnabled(false);
    c_.movieOn->setEnabled(false);
    // The companion programs sit beside the builder, when they are installed.
    menus_[ActionId::ScreenSaverUtility]->setEnabled(!companion_program("saverpack").empty());
    menus_[ActionId::PathUtility]->setEnabled(!companion_program("Dirmend").empty());
    // StopSound is in no menu, so it fires only when some button triggers the action.
    connect(menus_[ActionId::StopSound], &QAction::triggered, this, [this] { model_.stop_sounds(); });
}

// ---- Redrawing from the model --------------------------------------------

void BuilderWindow::refresh() {
    // Every widget write between these two lines happens with refreshing_ true, which the signal
    // handlers check to skip feeding values back to the model.
    refreshing_ = true;
    refresh_folders();
    refresh_project_lists();
    refresh_selection();
    refresh_options();
    refresh_menus();
    refreshing_ = false;
}

void BuilderWindow::refresh_folders() {
    const auto show_folder = [this](QLabel* label, const fs::path& folder) {
        // The label is limited to 230 pixels, with the full path in the tooltip.
        label->setText(elided_folder(folder, label, 230));
        label->setToolTip(qpath(folder));
    };
    show_folder(c_.jpegFolder, model_.jpeg_folder());
    show_folder(c_.soundFolder, model_.sound_folder());
    const auto same = [](QListWidget* list, const std::vector<std::string>& names) {
        if (list->count() != static_cast<int>(names.size())) return false;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().toStdString() != names[static_cast<std::size_t>(i)]) return false;
        return true;
    };
    // Refilled only when they changed, so that a selection in them survives.
    if (!same(c_.jpegList, model_.jpeg_files())) fill_list(c_.jpegList, model_.jpeg_files(), -1);
    if (!same(c_.soundList, model_.sound_files())) fill_list(c_.soundList, model_.sound_files(), -1);
}

void BuilderWindow::refresh_project_lists() {
    // Model rows are 1-based, so selected() 0 (none) becomes list row -1.
    fill_list(c_.panoramaList, model_.panorama_names(), model_.selected() - 1);
    fill_list(c_.soundRows, model_.sound_names(), model_.selected_sound_row() - 1);
    fill_list(c_.backgroundList, model_.background_names(), model_.selected_background() - 1);
    c_.panoramaCount->setText(QString::fromStdString(model_.panorama_count_label()));
    c_.soundCount->setText(QString::fromStdString(model_.sound_count_label()));
    c_.deletePanorama->setText(QString::fromStdString(model_.delete_panorama_caption()));
    c_.deleteSound->setText(QString::fromStdString(model_.delete_sound_caption()));
    // With sound switched off in the project, the sound rows and their delete button are disabled.
    const bool sound_off = model_.project().soundOff != 0;
    c_.soundRows->setEnabled(!sound_off);
    c_.deleteSound->setEnabled(!sound_off);
    // Qt replaces "[*]" with an asterisk only while the window is marked modified.
    setWindowTitle(QString::fromStdString(model_.caption()) + QStringLiteral("[*]"));
    setWindowModified(model_.modified());
}

void BuilderWindow::refresh_selection() {
    const int n = model_.selected();
    // n of 0 means no panorama is selected, leaving row null.
    const project::PanoramaItem* row = n > 0 ? &model_.project().panorama(n) : nullptr;
    // Text is rewritten only when it differs, so the user's cursor and undo history survive
    // ordinary refreshes.
    if (c_.textBox->toPlainText().toStdString() != model_.text_box())
        c_.textBox->setPlainText(QString::fromStdString(model_.text_box()));
    if (c_.yawBox->text().toStdString() != model_.yaw_box()) c_.yawBox->setText(QString::fromStdString(model_.yaw_box()));
    c_.pitch->setValue(model_.pitch_slider());
    c_.compass->setValue(model_.compass_slider());
    c_.objectOn->setChecked(model_.object_on());
    c_.movieOn->setChecked(model_.movie_on());
    // Slider positions are tens of degrees, so position 3 shows as "30" followed by the degree
    // sign.
    c_.pitchValue->setText(QString::number(10 * model_.pitch_slider()) + QChar(0xB0));
    c_.compassValue->setText(QString::number(10 * model_.compass_slider()) + QChar(0xB0));
    c_.movieFile->setText(row && !row->videoFile.empty()
                              ? QString::fromStdString(std::string(project::file_name_part(row->videoFile)))
                              : tr("none"));
    const auto& map = model_.project().mapImageFile;
    c_.mapFile->setText(map.empty() ? tr("Empty") : QString::fromStdString(std::string(project::display_name(map))));
    show_preview();
}

void BuilderWindow::show_preview() {
    const PreviewPicture& preview = model_.preview();
    const int n = model_.selected();
    const project::PanoramaItem* row = n > 0 ? &model_.project().panorama(n) : nullptr;
    // Markers belong on the picture of the selected panorama only.
    if (row && preview.file != row->panoramaFile.str()) row = nullptr;
    // An empty preview passes a null QImage.
    const QImage picture = preview.empty() ? QImage() : pictures_.preview(preview.file);
    c_.preview->show_panorama(picture, row, preview.width, preview.height);
}

void BuilderWindow::refresh_options() {
    const auto& p = model_.project();
    // option_item is 1-based, so item 1 selects combo index 0.
    for (auto [list, combo] : c_.optionLists) combo->setCurrentIndex(option_item(p, list) - 1);
    const int skin = model_.skin_index();
    c_.skinList->setCurrentIndex(skin);
    // A negative skin index means a custom skin: the picture is cleared and the label reads
    // "custom".
    c_.skinPreview->setPixmap(skin >= 0 ? skin_preview_picture(skin) : QPixmap());
    if (skin < 0) c_.skinPreview->setText(tr("custom"));
    c_.compassOn->setChecked(p.compassOn != 0);
    c_.soundOff->setChecked(p.soundOff != 0);
    c_.showHotSpots->setChecked(p.showHotSpots != 0);
    c_.loadDialogOff->setChecked(p.loadDialogOff != 0);
    const auto show_text = [](QLineEdit* edit, const std::string& text) {
        if (edit->text().toStdString() != text) edit->setText(QString::fromStdString(text));
    };
    show_text(c_.firstName, p.firstName);
    show_text(c_.secondName, p.secondName);
    show_text(c_.tourTitle, p.tourTitle);
}

void BuilderWindow::refresh_menus() {
    const auto& p = model_.project();
    const ActionId modes[] = {ActionId::SoundInExe, ActionId::SoundInFolder, ActionId::SoundMixed};
    // sound_mode() picks one of the three exclusive items; checking it unchecks the others through
    // the action group.
    menus_[modes[model_.sound_mode()]]->setChecked(true);
    // The item is checked only when the field equals exactly 1.
    menus_[ActionId::PanoramasExternal]->setChecked(p.panoramasExternal == 1);
    menus_[ActionId::SoundSupportOff]->setChecked(model_.sounds_muted());
    menus_[ActionId::TooltipHelp]->setChecked(model_.tooltips());
    menus_[ActionId::PanoramaCheck]->setChecked(model_.panorama_check());
    menus_[ActionId::DisableAbout]->setChecked(model_.about_disabled());
    menus_[ActionId::CustomSkin]->setChecked(!p.customSkinFile.empty());
    for (std::size_t r = 0; r < menus_.radios.size(); ++r) {
        // The field's value selects item k == value; a value outside the item range leaves every
        // item of that option unchecked.
        const int value = p.*radio_options()[r].field;
        for (std::size_t k = 0; k < menus_.radios[r].size(); ++k)
            menus_.radios[r][k]->setChecked(static_cast<int>(k) == value);
    }
    for (std::size_t k = 0; k < menus_.checks.size(); ++k) menus_.checks[k]->setChecked(p.*check_options()[k].field != 0);
    const auto& recent = model_.recent().paths();
    for (std::size_t k = 0; k < menus_.recent.size(); ++k) {
        QAction* item = menus_.recent[k];
        // The first min(7, number of recent paths) slots are shown, labelled like "&1  path", so
        // digit 1 is their accelerator.
        item->setVisible(k < recent.size());
        if (k < recent.size()) item->setText(QStringLiteral("&%1  %2").arg(k + 1).arg(QString::fromStdString(recent[k])));
    }
    // With tooltips off, every registered widget gets an empty tooltip, and the stored text comes
    // back when they are turned on.
    for (auto& [widget, text] : tooltips_) widget->setToolTip(model_.tooltips() ? text : QString());
}

// ---- Helpers ---------------------------------------------------------------

void BuilderWindow::show_messages(const Messages& messages) {
    // Each message opens its own modal box, in order.
    for (const Message& m : messages) prompts_.show(this, m);
}

std::vector<std::string> BuilderWindow::selected_jpeg_names() const {
    std::vector<std::string> names;
    // In list order, whatever order they were picked in.
    for (int i = 0; i < c_.jpegList->count(); ++i)
        if (c_.jpegList->item(i)->isSelected()) names.push_back(c_.jpegList->item(i)->text().toStdString());
    return names;
}

// Adds panoratas one at a time under a progress dialog that appears only if the work lasts more
// than 400 ms. The loop stops on Stop or when add_one_panorama returns false. finish_adding gets
// the real number added from the count difference: with 2 before and 4 after, it gets 2. Collected
// messages appear only after the progress dialog is done.
void BuilderWindow::add_with_progress(const std::vector<std::string>& names) {
    Messages shown;
    const int before = model_.project().panoramaCount();
    QProgressDialog progress(tr("Adding panoramas..."), tr("Stop"), 0, static_cast<int>(names.size()), this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(400);
    for (std::size_t i = 0; i < names.size() && !progress.wasCanceled(); ++i) {
        progress.setValue(static_cast<int>(i));
        progress.setLabelText(tr("Adding %1").arg(QString::fromStdString(names[i])));
        if (!model_.add_one_panorama(names[i], shown)) break;
    }
    progress.setValue(static_cast<int>(names.size()));
    model_.finish_adding(model_.project().panoramaCount() - before);
    show_messages(shown);
    refresh();
}

void BuilderWindow::select_panorama(int n) {
    // The window is redrawn before the messages, so the new selection is visible behind them.
    const Messages shown = model_.select_panorama(n);
    refresh();
    show_messages(shown);
}

// An empty chooser disables its checkbox.
void BuilderWindow::set_slot_choosers(SlotChooser objects, SlotChooser movies) {
    objectSlots_ = std::move(objects);
    movieSlots_ = std::move(movies);
    c_.objectOn->setEnabled(bool(objectSlots_));
    c_.movieOn->setEnabled(bool(movieSlots_));
}

// Object placement takes precedence over movie placement, and plain clicks go to the model only
// when neither mode is active with a chooser. Choosers get the click in screen coordinates, and
// nothing is placed unless both the model and the chooser return a value.
void BuilderWindow::preview_left_click(int x, int y) {
    const QPoint screen = c_.preview->mapToGlobal(QPoint(x, y));
    if (model_.object_on() && objectSlots_) {
        Messages shown;
        if (auto placement = model_.object_click(x, y, shown))
            if (auto slot = objectSlots_(screen)) model_.place_object(*slot, *placement);
        show_messages(shown);
    } else if (model_.movie_on() && movieSlots_) {
        if (auto placement = model_.movie_click(x, y))
            if (auto slot = movieSlots_(screen)) model_.place_movie_point(*slot, *placement);
    } else {
        model_.preview_left_click(x, y);
    }
    refresh();
}

// ---- The hot spot editor ---------------------------------------------------

void BuilderWindow::open_hot_spot_editor(int x, int y) {
    // A click that yields no hot spot placement opens nothing.
    const auto placement = model_.hot_spot_click(x, y);
    if (!placement) return;
    HotSpotEditor editor(model_, *placement);
    HotSpotEditorDialog dialog(editor, pictures_, prompts_, this);
    // While the dialog is open, project changes redraw only the preview.
    connect(&dialog, &HotSpotEditorDialog::project_changed, this, [this] { show_preview(); });
    // Optional hook that receives the dialog just before it runs.
    if (beforeDialog) beforeDialog(dialog);
    dialog.exec();
    // The model's selection is recomputed after the editor closes, and then the whole window is
    // redrawn.
    model_.refresh_selection();
    refresh();
}

// ---- Window events ---------------------------------------------------------

void BuilderWindow::closeEvent(QCloseEvent* event) {
    // Once the close has been accepted, any later close event passes through without asking again.
    if (closing_) return event->accept();
    // A changed project offers to be saved; an unchanged one asks whether
    // to leave at all.
    const bool leave = model_.modified()
                           ? close_project()
                           : prompts_.confirm(this, qtext(texts::kExitCaption), qtext(texts::kExitQuestion));
    // Ignoring the event keeps the window open.
    if (!leave) return event->ignore();
    closing_ = true;
    model_.stop_sounds();
    model_.play(Cue::Tick);
    model_.save_recent_list();
    // Let the tick sound finish before the program ends.
    QElapsedTimer waited;
    waited.start();
    // The window waits exit_delay_ms while handling non-input events in 20 ms slices with 10 ms
    // sleeps, so the tick can play but user input is held off.
    while (waited.elapsed() < model_.exit_delay_ms()) {
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        QThread::msleep(10);
    }
    event->accept();
}

void BuilderWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Only drags that carry URLs are accepted.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void BuilderWindow::dropEvent(QDropEvent* event) {
    add_dropped(event->mimeData()->urls());
    event->acceptProposedAction();
}

void BuilderWindow::add_dropped(const QList<QUrl>& urls) {
    std::vector<fs::path> files;
    for (const QUrl& url : urls)
        if (url.isLocalFile()) files.push_back(fspath(url.toLocalFile()));
    show_messages(model_.add_dropped_files(files));
    refresh();
}

}  // namespace tour::builder
