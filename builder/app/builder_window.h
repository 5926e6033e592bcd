// The builder's main window: the folder lists, the project lists, the
// 840 x 420 preview, the option lists and the menus. It shows the
// BuilderModel and forwards every input to it; the commands that need
// dialogs (files, compile, editors) live in builder_commands.cpp.
//
// Other dialogs hook in through wire() (see feature_hooks.h).
#pragma once
#include <QMainWindow>
#include <QUrl>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "builder/app/builder_menus.h"
#include "builder/app/builder_prompts.h"
#include "builder/app/panorama_pictures.h"
#include "builder/editing/builder_model.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QToolButton;

namespace tour::platform {
class MediaControl;
}

namespace tour::builder {

class PreviewWidget;

// The companion program `name` beside the builder, or an empty path when
// it is not installed there.
std::filesystem::path companion_program(const char* name);

// The window's controls, named for what they show (the tests reach them here).
struct BuilderControls {
    QLabel* jpegFolder = nullptr;
    QToolButton* jpegFolderButton = nullptr;
    QListWidget* jpegList = nullptr;
    QLabel* soundFolder = nullptr;
    QToolButton* soundFolderButton = nullptr;
    QListWidget* soundList = nullptr;
    QPushButton* addPanorama = nullptr;
    QPushButton* changePanorama = nullptr;
    QPushButton* addAll = nullptr;
    QPushButton* addSound = nullptr;

    QListWidget* panoramaList = nullptr;
    QListWidget* soundRows = nullptr;
    QListWidget* backgroundList = nullptr;
    QLabel* panoramaCount = nullptr;
    QLabel* soundCount = nullptr;
    QPushButton* deletePanorama = nullptr;
    QPushButton* deleteSound = nullptr;
    QPushButton* deleteBackground = nullptr;

    PreviewWidget* preview = nullptr;
    QPlainTextEdit* textBox = nullptr;
    QLineEdit* yawBox = nullptr;
    QPushButton* textButton = nullptr;
    QSlider* pitch = nullptr;
    QSlider* compass = nullptr;
    QLabel* pitchValue = nullptr;
    QLabel* compassValue = nullptr;
    QCheckBox* compassOn = nullptr;
    QCheckBox* objectOn = nullptr;
    QCheckBox* movieOn = nullptr;
    QLabel* movieFile = nullptr;
    QLabel* mapFile = nullptr;

    std::map<OptionList, QComboBox*> optionLists;
    QComboBox* skinList = nullptr;
    QLabel* skinPreview = nullptr;
    QLineEdit* firstName = nullptr;
    QLineEdit* secondName = nullptr;
    QLineEdit* tourTitle = nullptr;
    QCheckBox* soundOff = nullptr;
    QCheckBox* showHotSpots = nullptr;
    QCheckBox* loadDialogOff = nullptr;
    QPushButton* clearProject = nullptr;
    QPushButton* version = nullptr;
};

class BuilderWindow : public QMainWindow {
    Q_OBJECT
public:
    BuilderWindow(BuilderModel& model, BuilderPrompts& prompts, QWidget* parent = nullptr);
    ~BuilderWindow() override;

    BuilderModel& model() { return model_; }
    BuilderPrompts& prompts() { return prompts_; }
    PanoramaPictures& pictures() { return pictures_; }
    const BuilderControls& controls() const { return c_; }
    QAction* action(ActionId id) const { return menus_[id]; }
    const BuilderMenus& menus() const { return menus_; }

    // The program's media control, for dialogs that preview sounds and
    // movies (nothing in tests of the window).
    platform::MediaControl* media() const { return media_; }
    void set_media(platform::MediaControl* media) { media_ = media; }

    // Enables the menu item (and any button that stands for it) and runs
    // `open` when it is chosen; the window redraws from the model after.
    void wire(ActionId id, std::function<void()> open);
    // Redraws everything from the model.
    void refresh();

    // The object and movie-point slot choosers of the object editor: a
    // slot 0..9 for a click at `screen` position, or nothing. Setting them
    // enables "Object On" and "Movie On".
    using SlotChooser = std::function<std::optional<int>(QPoint screen)>;
    void set_slot_choosers(SlotChooser objects, SlotChooser movies);

    // Selects panorama n (1-based) as a click in the project list does.
    void select_panorama(int n);
    // Opens a project given on the command line.
    void open_project_file(const std::filesystem::path& file);
    // The hot spot editor for a right click at (x, y) of the preview.
    void open_hot_spot_editor(int x, int y);
    // Files dropped on the window: panoramas are tested and added.
    void add_dropped(const QList<QUrl>& urls);
    // Asks what a changed project needs before it is closed (New, Open,
    // exit); false when the user cancelled.
    bool close_project();

    // Called with each editor dialog (hot spot editor, tour map) before it
    // runs (tests drive it).
    std::function<void(QDialog&)> beforeDialog;
    // Starts a program without waiting (the companion programs, the terminal).
    std::function<bool(const QString& program, const QStringList& arguments, const QString& folder)> startProgram;

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    enum class CompileKind { Program, Test, CdImage };

    // builder_commands.cpp: the commands that open dialogs or start programs.
    void new_project();
    void open_project();
    void save_project(project::PathMode mode);
    void open_recent(int index);
    void command_prompt();
    void compile(CompileKind kind);
    void insert_panorama();
    void rename_panorama();
    void start_companion(const char* program);
    void choose_jpeg_folder();
    void choose_sound_folder();
    void choose_custom_skin();
    void choose_custom_icon();
    void open_manual(const char* file);
    void open_web_page();
    void show_about();
    bool save_before_closing();

    // builder_window_layout.cpp
    QWidget* build_central();
    QWidget* build_folder_panel();
    QWidget* build_project_panel();
    QWidget* build_preview_panel();
    QWidget* build_options_panel();
    void register_tooltip(QWidget* widget, const char* text);
    QPushButton* action_button(ActionId id, const QString& text, const char* tooltip, QWidget* parent);

    void connect_controls();
    void connect_menus();
    void refresh_folders();
    void refresh_project_lists();
    void refresh_selection();
    void refresh_options();
    void refresh_menus();
    void show_messages(const Messages& messages);
    void show_preview();
    std::vector<std::string> selected_jpeg_names() const;
    void add_with_progress(const std::vector<std::string>& names);
    void preview_left_click(int x, int y);

    BuilderModel& model_;
    BuilderPrompts& prompts_;
    PanoramaPictures pictures_;
    BuilderControls c_;
    BuilderMenus menus_;
    std::vector<std::pair<QWidget*, QString>> tooltips_;
    std::map<ActionId, std::vector<QWidget*>> actionButtons_;
    SlotChooser objectSlots_, movieSlots_;
    platform::MediaControl* media_ = nullptr;
    bool refreshing_ = false;
    bool closing_ = false;
};

}  // namespace tour::builder
