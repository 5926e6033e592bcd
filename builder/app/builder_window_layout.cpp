// The builder window's controls and where they sit.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include "assets/resource_names.h"
#include "builder/app/builder_window.h"
#include "builder/app/preview_widget.h"

namespace tour::builder {

namespace {

// The folder and project panels get fixed widths (build_folder_panel and build_project_panel call
// setFixedWidth), so extra window width goes to the preview panel beside them.
constexpr int kFolderPanelWidth = 250;
constexpr int kProjectPanelWidth = 220;

// Grey, mouse-selectable label used for folder paths and file names. The explicit 10 px minimum
// width overrides the label's own minimum size hint, so a long path can be squeezed inside the
// fixed-width panels instead of forcing them wider.
QLabel* small_label(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setStyleSheet(QStringLiteral("color: #4d5966;"));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setMinimumWidth(10);
    return label;
}

QLabel* heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Flat open-folder button. It reads the style from `parent`, so callers must pass a non-null
// parent.
QToolButton* folder_button(QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setIcon(parent->style()->standardIcon(QStyle::SP_DirOpenIcon));
    button->setAutoRaise(true);
    return button;
}

// With `many`, the list allows Ctrl and Shift range selection. Only jpegList is built that way;
// every other list selects one row. Uniform item sizes let the view size every row from one item
// instead of measuring each.
QListWidget* list(QWidget* parent, bool many = false) {
    auto* widget = new QListWidget(parent);
    widget->setSelectionMode(many ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    widget->setUniformItemSizes(true);
    return widget;
}

// The returned layout has no parent. Each caller adds it to another layout, which takes ownership
// of it and of the widgets it holds.
QHBoxLayout* row(std::initializer_list<QWidget*> widgets) {
    auto* layout = new QHBoxLayout;
    layout->setSpacing(4);
    for (QWidget* w : widgets) layout->addWidget(w);
    return layout;
}

}  // namespace

// This only records the widget and its text in tooltips_; nothing in this file calls setToolTip.
// The text is converted into a QString here, so the char pointer need not outlive the call.
void BuilderWindow::register_tooltip(QWidget* widget, const char* text) {
    tooltips_.emplace_back(widget, QString::fromUtf8(text));
}

// Makes a push button that stands in for a menu action. It starts with the action's current
// enabled state and follows every later enabledChanged, and a click triggers the action, so button
// and menu item run the same handler. menus_ must already hold the action for `id`, because the
// result of menus_[id] is dereferenced at once. A null tooltip registers nothing.
QPushButton* BuilderWindow::action_button(ActionId id, const QString& text, const char* tooltip, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    QAction* action = menus_[id];
    button->setEnabled(action->isEnabled());
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
    connect(action, &QAction::enabledChanged, button, &QPushButton::setEnabled);
    if (tooltip) register_tooltip(button, tooltip);
    return button;
}

// Lays out the three upper panels left to right in the order added, with the options panel
// underneath. The top row gets stretch 1, so all extra window height goes to the folder, project
// and preview panels, while the options panel keeps its preferred height.
QWidget* BuilderWindow::build_central() {
    auto* central = new QWidget(this);
    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    top->addWidget(build_folder_panel());
    top->addWidget(build_project_panel());
    top->addWidget(build_preview_panel());
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(8);
    layout->addLayout(top, 1);
    layout->addWidget(build_options_panel());
    return central;
}

// All controls are stored in c_ before the layout is built, because the layout and the tooltip
// registration below both read them from there.
QWidget* BuilderWindow::build_folder_panel() {
    auto* box = new QGroupBox(tr("Files in the folders"), this);
    box->setFixedWidth(kFolderPanelWidth);
    c_.jpegFolderButton = folder_button(box);
    c_.jpegFolder = small_label(box);
    c_.jpegList = list(box, true);
    c_.addPanorama = new QPushButton(tr("Add"), box);
    c_.changePanorama = new QPushButton(tr("Change"), box);
    c_.addAll = new QPushButton(tr("Add all"), box);
    c_.soundFolderButton = folder_button(box);
    c_.soundFolder = small_label(box);
    c_.soundList = list(box);
    c_.addSound = new QPushButton(tr("Add sound"), box);

    auto* layout = new QVBoxLayout(box);
    layout->setSpacing(4);
    layout->addLayout(row({heading(tr("JPEG panoramas"), box), c_.jpegFolderButton}));
    layout->addWidget(c_.jpegFolder);
    // The JPEG list has stretch 3 and the sound list below has 2, so spare height is split 3:2.
    // For example, 100 spare pixels become 60 and 40.
    layout->addWidget(c_.jpegList, 3);
    layout->addLayout(row({c_.addPanorama, c_.changePanorama, c_.addAll}));
    layout->addSpacing(6);
    layout->addLayout(row({heading(tr("Sounds"), box), c_.soundFolderButton}));
    layout->addWidget(c_.soundFolder);
    layout->addWidget(c_.soundList, 2);
    layout->addWidget(c_.addSound);

    // The leading and trailing spaces in these texts are kept as they are written.
    register_tooltip(c_.jpegList, " List of the JPEG panoramas in current DIR ");
    register_tooltip(c_.soundList, " List of the sound files in current DIR ");
    register_tooltip(c_.addPanorama, " Add current JPEG panorama to a project ");
    register_tooltip(c_.changePanorama, "Change current panorama in the project");
    register_tooltip(c_.addAll, "Add all panoramas to the project");
    register_tooltip(c_.addSound, " Add current sound file to a project ");
    register_tooltip(c_.jpegFolderButton, " Select current JPEG DIR ");
    register_tooltip(c_.soundFolderButton, " Select current Sound DIR ");
    return box;
}

// The panorama and sound delete buttons get no text here, only the trash icon. The background
// delete button also has "&Delete ", which makes Alt+D its mnemonic.
QWidget* BuilderWindow::build_project_panel() {
    auto* box = new QGroupBox(tr("Project"), this);
    box->setFixedWidth(kProjectPanelWidth);
    c_.panoramaCount = new QLabel(box);
    c_.panoramaList = list(box);
    c_.deletePanorama = new QPushButton(box);
    c_.soundCount = new QLabel(box);
    c_.soundRows = list(box);
    c_.deleteSound = new QPushButton(box);
    c_.backgroundList = list(box);
    c_.deleteBackground = new QPushButton(QStringLiteral("&Delete "), box);
    for (auto* b : {c_.deletePanorama, c_.deleteSound, c_.deleteBackground})
        b->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));

    auto* layout = new QVBoxLayout(box);
    layout->setSpacing(4);
    layout->addLayout(row({heading(tr("Panoramas"), box), c_.panoramaCount}));
    // The stretches 3, 2 and 1 share spare height among the panorama, sound and background lists
    // in that ratio.
    layout->addWidget(c_.panoramaList, 3);
    layout->addWidget(c_.deletePanorama);
    layout->addSpacing(6);
    layout->addLayout(row({heading(tr("Panorama sounds"), box), c_.soundCount}));
    layout->addWidget(c_.soundRows, 2);
    layout->addWidget(c_.deleteSound);
    layout->addSpacing(6);
    layout->addWidget(heading(tr("Background sounds"), box));
    layout->addWidget(c_.backgroundList, 1);
    layout->addWidget(c_.deleteBackground);

    register_tooltip(c_.deletePanorama, " Delete current JPEG project panorama ");
    register_tooltip(c_.deleteSound, " Delete current project audio file ");
    register_tooltip(c_.panoramaList, " List of the JPEG panoramas in the project ");
    register_tooltip(c_.soundRows, " List of the sound files in the project ");
    register_tooltip(c_.backgroundList, "Background sound of the project");
    register_tooltip(c_.deleteBackground, "Background sound of the project");
    return box;
}

QWidget* BuilderWindow::build_preview_panel() {
    auto* box = new QGroupBox(tr("Panorama"), this);
    c_.preview = new PreviewWidget(box);
    c_.textBox = new QPlainTextEdit(box);
    c_.textBox->setFixedHeight(64);
    c_.textBox->setPlaceholderText(tr("Text of the panorama"));
    c_.textButton = new QPushButton(QStringLiteral("<< text"), box);
    c_.yawBox = new QLineEdit(box);
    c_.yawBox->setFixedWidth(56);
    c_.pitch = new QSlider(Qt::Horizontal, box);
    // The pitch slider has 15 integer positions, -7 to 7. The pitchValue label beside it starts
    // empty here.
    c_.pitch->setRange(-7, 7);
    c_.pitch->setTickPosition(QSlider::TicksBelow);
    c_.pitchValue = new QLabel(box);
    c_.compass = new QSlider(Qt::Horizontal, box);
    // The compass slider has 35 integer positions, -17 to 17, with its own value label.
    c_.compass->setRange(-17, 17);
    c_.compass->setTickPosition(QSlider::TicksBelow);
    c_.compassValue = new QLabel(box);
    // A minimum width keeps the slider beside each value label from shifting as the label's text
    // changes length.
    for (auto* value : {c_.pitchValue, c_.compassValue}) value->setMinimumWidth(32);
    c_.compassOn = new QCheckBox(tr("Compass"), box);
    c_.objectOn = new QCheckBox(tr("Object On"), box);
    c_.movieOn = new QCheckBox(tr("Movie On"), box);
    c_.movieFile = small_label(box);
    c_.mapFile = small_label(box);

    auto* boxes = new QGridLayout;
    boxes->setHorizontalSpacing(8);
    boxes->setVerticalSpacing(2);
    // The text box spans rows 0 and 1 of column 0. Column 1 stacks the "<< text" button over the
    // Yaw field. Columns 2 to 4 hold a caption, slider and value for pitch (row 0) and compass
    // (row 1).
    boxes->addWidget(c_.textBox, 0, 0, 2, 1);
    boxes->addWidget(c_.textButton, 0, 1);
    boxes->addLayout(row({new QLabel(tr("Yaw"), box), c_.yawBox}), 1, 1);
    boxes->addWidget(new QLabel(tr("Pitch"), box), 0, 2);
    boxes->addWidget(c_.pitch, 0, 3);
    boxes->addWidget(c_.pitchValue, 0, 4);
    boxes->addWidget(new QLabel(tr("Compass"), box), 1, 2);
    boxes->addWidget(c_.compass, 1, 3);
    boxes->addWidget(c_.compassValue, 1, 4);
    // Spare width goes 5:2 to the text box column and the slider column. For example, 70 spare
    // pixels give 50 to the text box and 20 to the sliders.
    boxes->setColumnStretch(0, 5);
    boxes->setColumnStretch(3, 2);

    auto* tools = new QHBoxLayout;
    tools->setSpacing(6);
    tools->addWidget(c_.compassOn);
    tools->addWidget(c_.objectOn);
    tools->addWidget(c_.movieOn);
    tools->addSpacing(8);
    tools->addWidget(new QLabel(tr("Movie:"), box));
    tools->addWidget(c_.movieFile, 1);
    // These four buttons follow the enabled state of their menu actions through action_button, so
    // they are greyed whenever those menu items are.
    tools->addWidget(action_button(ActionId::AddMultimedia, tr("Movie..."), "Add Movie to Hot Spot", box));
    tools->addWidget(action_button(ActionId::AddObjects, tr("Objects..."), "Add objects", box));
    tools->addSpacing(8);
    tools->addWidget(new QLabel(tr("Map:"), box));
    tools->addWidget(c_.mapFile, 1);
    tools->addWidget(action_button(ActionId::TourMap, tr("Tour Map..."), "Tour Map", box));
    tools->addWidget(action_button(ActionId::RemoveMap, tr("Remove Map"), "Remove Map", box));

    auto* layout = new QVBoxLayout(box);
    layout->setSpacing(6);
    // The preview has stretch 0 and is centered horizontally. The final addStretch(1) takes any
    // spare height, so the rows of controls stay packed directly under the preview.
    layout->addWidget(c_.preview, 0, Qt::AlignHCenter);
    layout->addLayout(boxes);
    layout->addLayout(tools);
    layout->addStretch(1);

    register_tooltip(c_.textBox, " Text info for current project panorama (300 symbols) ");
    register_tooltip(c_.yawBox, " Set initial horizontal angle (YAW) for each panorama ");
    register_tooltip(c_.textButton, " Add text info for current project panorama ");
    register_tooltip(c_.pitch, "Select angle of pitch");
    register_tooltip(c_.compass, "Set a compass value");
    register_tooltip(c_.compassOn, "Set a compass On/Off");
    register_tooltip(c_.movieFile, "Multimedia files in a hot spot");
    return box;
}

// Builds one grid. Columns 0 to 3 hold two columns of labelled option lists. Columns 4 to 6 hold
// the title and name fields and the three check boxes. Column 7 holds the skin chooser, column 8
// the skin preview and column 9 the command buttons.
QWidget* BuilderWindow::build_options_panel() {
    auto* box = new QGroupBox(tr("Tour options"), this);
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);

    // Each entry puts its caption at (row, column) and its combo box one column to the right.
    struct ListPlace {
        OptionList list;
        const char* label;
        const char* tooltip;
        int row, column;
    };
    const ListPlace places[] = {
        {OptionList::Mode, "Mode", " Select default mode for show of a project ", 0, 0},
        {OptionList::WindowSize, "Window", " Select default window size for show of a project ", 1, 0},
        {OptionList::Speed, "Speed", "Velocity of the rotation of the panorama", 2, 0},
        {OptionList::Zoom, "Zoom", "size of Zoom", 3, 0},
        {OptionList::AutoTour, "Automatic tour", "Rotate time of the automatic mode of virtual tour", 0, 2},
        {OptionList::Volume, "Volume", "Set audio volume of a background MP3 sound", 1, 2},
        {OptionList::ViewAngle, "View angle", "Limit of vertical angles of viewing", 2, 2},
    };
    // Each combo box is filled in the order option_items returns its items, so a combo index is a
    // position in that list. It is stored in optionLists under its OptionList key, which is how
    // other code finds it.
    for (const ListPlace& p : places) {
        auto* combo = new QComboBox(box);
        for (std::string_view item : option_items(p.list)) combo->addItem(qtext(item));
        combo->setMinimumWidth(150);
        c_.optionLists[p.list] = combo;
        grid->addWidget(new QLabel(tr(p.label), box), p.row, p.column);
        grid->addWidget(combo, p.row, p.column + 1);
        register_tooltip(combo, p.tooltip);
    }

    c_.firstName = new QLineEdit(box);
    // setMaxLength cuts typed or pasted text at 22, 18 and 80 characters. The 22 and 18 match the
    // counts given in the tooltips below.
    c_.firstName->setMaxLength(22);
    c_.secondName = new QLineEdit(box);
    c_.secondName->setMaxLength(18);
    c_.tourTitle = new QLineEdit(box);
    c_.tourTitle->setMaxLength(80);
    c_.soundOff = new QCheckBox(tr("Not use sound"), box);
    c_.showHotSpots = new QCheckBox(tr("Show hot spots"), box);
    c_.loadDialogOff = new QCheckBox(tr("No loading window"), box);
    grid->addWidget(new QLabel(tr("Tour title"), box), 0, 4);
    // Each text field spans columns 5 and 6.
    grid->addWidget(c_.tourTitle, 0, 5, 1, 2);
    grid->addWidget(new QLabel(tr("First name"), box), 1, 4);
    grid->addWidget(c_.firstName, 1, 5, 1, 2);
    grid->addWidget(new QLabel(tr("Second name"), box), 2, 4);
    grid->addWidget(c_.secondName, 2, 5, 1, 2);
    // The three check boxes share one row across columns 4 to 6, under the name fields.
    grid->addLayout(row({c_.soundOff, c_.showHotSpots, c_.loadDialogOff}), 3, 4, 1, 3);

    c_.skinList = new QComboBox(box);
    // Skin names are added for n = 0 up to kSkinCount - 1 in order, so combo index n is skin n.
    for (int n = 0; n < assets::kSkinCount; ++n) c_.skinList->addItem(QString::fromStdString(assets::skin_list_name(n)));
    c_.skinPreview = new QLabel(box);
    c_.skinPreview->setFixedSize(200, 131);
    c_.skinPreview->setFrameShape(QFrame::StyledPanel);
    c_.skinPreview->setAlignment(Qt::AlignCenter);
    auto* skin = new QVBoxLayout;
    skin->addLayout(row({new QLabel(tr("Skin"), box), c_.skinList}));
    skin->addStretch(1);
    // The skin column spans all four rows. Its stretch pushes the combo box to the top, level with
    // the Tour title row.
    grid->addLayout(skin, 0, 7, 4, 1);
    grid->addWidget(c_.skinPreview, 0, 8, 4, 1);

    c_.clearProject = new QPushButton(tr("Clear"), box);
    c_.clearProject->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    c_.version = new QPushButton(tr("Version"), box);
    c_.version->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    auto* buttons = new QGridLayout;
    // Compile is the only action button created without a tooltip, because it passes nullptr.
    buttons->addWidget(action_button(ActionId::Compile, tr("Compile"), nullptr, box), 0, 0);
    // The escaped "\\" puts a single backslash in the tooltip text.
    buttons->addWidget(action_button(ActionId::CompileCd, tr("CD/DVD"), " Test/Create executable CD\\DVD virtual tour ",
                                     box),
                       1, 0);
    buttons->addWidget(action_button(ActionId::ExportFlashTest, tr("Web"), "Test/Create Flash virtual tour", box), 2,
                       0);
    buttons->addWidget(action_button(ActionId::StopSound, tr("Stop"), "Stop of the sound playing", box), 3, 0);
    buttons->addWidget(c_.clearProject, 0, 1);
    buttons->addWidget(c_.version, 1, 1);
    grid->addLayout(buttons, 0, 9, 4, 1);
    // Only column 5 stretches. Since the text fields span columns 5 and 6, they take all spare
    // width in the options panel.
    grid->setColumnStretch(5, 1);

    register_tooltip(c_.tourTitle, " Set tour title ");
    register_tooltip(c_.firstName, " First name of a project (22 symbols) ");
    register_tooltip(c_.secondName, " Second name of a project (18 symbols) ");
    register_tooltip(c_.soundOff, "Not use sound");
    register_tooltip(c_.showHotSpots, "Show hot spot in a tour");
    register_tooltip(c_.loadDialogOff, "Set OFF of a first loading dialog");
    register_tooltip(c_.skinList, " Select current GUI skin for a project ");
    register_tooltip(c_.skinPreview, " Current GUI skin for a project ");
    register_tooltip(c_.clearProject, " Clear a project ");
    register_tooltip(c_.version, " Version ");
    return box;
}

}  // namespace tour::builder
