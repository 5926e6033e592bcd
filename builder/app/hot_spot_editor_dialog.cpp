/*
 * Builds the window of the hot spot editor on top of a HotSpotEditor, which holds the state and
 * makes every edit. PanoramaStrip paints the current target's panorama with a yaw scale and
 * reports the clicked or dragged column; the editor turns that column into the yaw box text. Each
 * control forwards to one editor call and then calls refresh. refresh reads the slot, way, arrow
 * and way labels back from the editor and emits project_changed. show_target reloads the strip
 * picture and runs only when the target changes. ArrowChooser is a modal grid of arrow pictures;
 * its exec result minus one is the chosen picture.
 */
#include "builder/app/hot_spot_editor_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "builder/app/artwork.h"
#include "builder/app/builder_prompts.h"
#include "builder/app/panorama_pictures.h"
#include "builder/editing/texts.h"

namespace tour::builder {

namespace {

constexpr int kDialogWidth = kPreviewWidth;  // the strip spans the whole client width
constexpr int kArrowButton = 34;

// Flat, auto-raised square button whose icon is 6 pixels smaller than the button, so size 58 gives
// a 52-pixel icon.
QToolButton* flat_picture_button(const QPixmap& picture, int size, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setIcon(QIcon(picture));
    button->setIconSize(QSize(size - 6, size - 6));
    button->setFixedSize(size, size);
    button->setAutoRaise(true);
    return button;
}

}  // namespace

// ---- The strip -------------------------------------------------------------

PanoramaStrip::PanoramaStrip(QWidget* parent) : QWidget(parent) {
    setFixedSize(kDialogWidth, kStripHeight);
    setCursor(Qt::CrossCursor);
}

void PanoramaStrip::set_picture(const QImage& picture) {
    picture_ = picture;
    update();
}

void PanoramaStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Without a picture the strip is filled with a dark colour, so the scale and the marker stay
    // visible.
    if (picture_.isNull())
        painter.fillRect(rect(), QColor(0x20, 0x24, 0x2A));
    else
        painter.drawImage(rect(), picture_);
    // The yaw scale: -180 .. 180 with the middle marked.
    painter.setPen(QColor(255, 255, 255, 150));
    for (int yaw = -180; yaw <= 180; yaw += 45) {
        // Maps yaw -180..180 onto pixels 0..width-1 with integer division; at width 721, yaw -90
        // lands at 90*720/360 = 180 and yaw 0 lands at 360.
        const int x = (yaw + 180) * (width() - 1) / 360;
        // Ticks are 8 pixels tall, and the 0 tick is 14.
        painter.drawLine(x, height() - (yaw == 0 ? 14 : 8), x, height());
    }
    // marker_ stays -1 until the first press, so no marker line is drawn before then.
    if (marker_ >= 0) {
        painter.setPen(QPen(QColor(0xFF, 0x9A, 0x1E), 2));
        painter.drawLine(marker_, 0, marker_, height());
    }
}

void PanoramaStrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // The x is clamped to 0..width(), so a press at the edge still gives an in-range column; the
    // width is sent with it so the editor can scale the column to a yaw.
    marker_ = std::clamp(event->position().toPoint().x(), 0, width());
    update();
    emit column_pressed(marker_, width());
}

void PanoramaStrip::mouseMoveEvent(QMouseEvent* event) {
    // Moves only count while the left button is held, so a drag acts like a run of presses.
    if (!(event->buttons() & Qt::LeftButton)) return;
    marker_ = std::clamp(event->position().toPoint().x(), 0, width());
    update();
    emit column_pressed(marker_, width());
}

// ---- The editor ------------------------------------------------------------

HotSpotEditorDialog::HotSpotEditorDialog(HotSpotEditor& editor, PanoramaPictures& pictures,
                                         BuilderPrompts& prompts, QWidget* parent)
    : QDialog(parent), editor_(editor), pictures_(pictures), prompts_(prompts) {
    setWindowTitle(qtext(texts::kEditorTitle));
    strip_ = new PanoramaStrip(this);
    // After the editor converts the column, the yaw box is rewritten from the editor, so it always
    // shows the editor's value.
    connect(strip_, &PanoramaStrip::column_pressed, this, [this](int x, int width) {
        editor_.strip_click(x, width);
        yaw_->setText(QString::fromStdString(editor_.yaw_box()));
    });

    auto* panel = new QWidget(this);
    panel->setFixedWidth(kDialogWidth);
    auto* controls = new QHBoxLayout(panel);
    controls->setContentsMargins(10, 8, 10, 10);
    controls->setSpacing(12);
    // Stretch factors 3:3:4 share the panel width among the target list, the edit column and the
    // slot-and-way column.
    controls->addWidget(build_target_column(), 3);
    controls->addWidget(build_edit_column(), 3);
    auto* right = new QVBoxLayout;
    right->addWidget(build_slot_column());
    right->addWidget(build_way_group());
    controls->addLayout(right, 4);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(strip_);
    layout->addWidget(panel);
    // SetFixedSize pins the dialog to its layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The strip picture is loaded here once; after that it reloads only when the target list
    // changes.
    show_target();
    refresh();
}

QWidget* HotSpotEditorDialog::build_target_column() {
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("Choose a panorama for setting of hot spot"), box));
    targets_ = new QListWidget(box);
    targets_->setMinimumWidth(120);
    for (const auto& entry : editor_.targets()) targets_->addItem(QString::fromStdString(entry));
    // The current row is set before the connect below, so this initial selection does not call
    // select_target.
    targets_->setCurrentRow(editor_.target_index());
    connect(targets_, &QListWidget::currentRowChanged, this, [this](int row) {
        editor_.select_target(row);
        show_target();
    });
    layout->addWidget(targets_);
    return box;
}

QWidget* HotSpotEditorDialog::build_edit_column() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    yaw_ = new QLineEdit(QString::fromStdString(editor_.yaw_box()), box);
    yaw_->setMaximumWidth(70);
    // textEdited fires only for the user's typing, not for setText, so rewriting the box from the
    // strip does not feed back into set_yaw_box.
    connect(yaw_, &QLineEdit::textEdited, this, [this](const QString& t) { editor_.set_yaw_box(t.toStdString()); });
    name_ = new QLineEdit(box);
    name_->setMaxLength(40);
    name_->setToolTip(tr("Change the name of current Hot Spot"));
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& t) { editor_.set_name_box(t.toStdString()); });
    auto* note = new QLabel(
        tr("Note: if you will add empty field of Hot Spot name, then will be used a name of panorama (by default)"),
        box);
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: #5a6470;"));
    grid->addWidget(new QLabel(tr("Yaw ="), box), 0, 0);
    grid->addWidget(yaw_, 0, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(tr("Hot Spot"), box), 1, 0);
    grid->addWidget(name_, 1, 1);
    grid->addWidget(note, 2, 0, 1, 2);
    grid->addWidget(new QLabel(QString::fromStdString(editor_.yaw_pixel_label()), box), 3, 0, 1, 2);
    grid->addWidget(new QLabel(QString::fromStdString(editor_.panorama_label()), box), 4, 0, 1, 2);

    add_ = new QPushButton(tr("Add Hot Spot"), box);
    add_->setToolTip(tr("Add the Hot Spot on current panorama"));
    delete_ = new QPushButton(tr("Del Hot Spot"), box);
    delete_->setToolTip(tr("Delete choosed Hot Spot"));
    clear_ = new QPushButton(tr(" Clear All"), box);
    clear_->setToolTip(tr("Clear all Hot Spot on current panorama"));
    add_->setDefault(true);
    connect(add_, &QPushButton::clicked, this, [this] {
        // add may return messages; each one is shown before the controls are redrawn.
        show_messages(editor_.add());
        refresh();
    });
    connect(delete_, &QPushButton::clicked, this, [this] {
        editor_.remove();
        refresh();
    });
    connect(clear_, &QPushButton::clicked, this, [this] {
        editor_.clear_all();
        refresh();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add_);
    buttons->addWidget(delete_);
    buttons->addWidget(clear_);
    grid->addLayout(buttons, 5, 0, 1, 2);
    grid->setRowStretch(6, 1);
    return box;
}

QWidget* HotSpotEditorDialog::build_slot_column() {
    auto* box = new QGroupBox(tr("Hot Spots"), this);
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(2);
    auto* radios = new QButtonGroup(this);
    // Slots are numbered from 1, and their grid column and array index are slot - 1.
    for (int slot = 1; slot <= project::kHotSpotSlots; ++slot) {
        const int column = slot - 1;
        auto* badge = flat_picture_button(slot_picture(slot), 30, box);
        badge->setToolTip(tr("Choose a Hot Spot for current panorama"));
        auto* radio = new QRadioButton(box);
        radio->setToolTip(tr("Choose a Hot Spot for current panorama"));
        auto* arrow = flat_picture_button(arrow_picture(0), kArrowButton, box);
        arrow->setToolTip(tr("Choose a Hot Spot icon image"));
        // The radio's id in the group is its slot number.
        radios->addButton(radio, slot);
        slotRadios_[static_cast<std::size_t>(column)] = radio;
        arrows_[static_cast<std::size_t>(column)] = arrow;
        grid->addWidget(badge, 0, column, Qt::AlignHCenter);
        grid->addWidget(radio, 1, column, Qt::AlignHCenter);
        grid->addWidget(arrow, 2, column, Qt::AlignHCenter);
        // The badge and the radio both choose the slot; the arrow button below also opens the
        // picture chooser.
        connect(badge, &QToolButton::clicked, this, [this, slot] {
            editor_.choose_slot(slot);
            refresh();
        });
        connect(radio, &QRadioButton::clicked, this, [this, slot] {
            editor_.choose_slot(slot);
            refresh();
        });
        connect(arrow, &QToolButton::clicked, this, [this, slot] { choose_arrow(slot); });
    }
    return box;
}

QWidget* HotSpotEditorDialog::build_way_group() {
    auto* box = new QGroupBox(tr("Addition ways for hot spot"), this);
    auto* grid = new QGridLayout(box);
    auto* radios = new QButtonGroup(this);
    const char* names[] = {"Main way", "Item - 1", "Item - 2", "Item - 3"};
    // Way 0 is the main way and has only a radio; ways 1..3 also get a target label and a yaw
    // label, stored at index way - 1.
    for (int way = 0; way <= 3; ++way) {
        auto* radio = new QRadioButton(tr(names[way]), box);
        radios->addButton(radio, way);
        wayRadios_[static_cast<std::size_t>(way)] = radio;
        grid->addWidget(radio, way, 0);
        connect(radio, &QRadioButton::clicked, this, [this, way] {
            editor_.choose_way(way);
            refresh();
        });
        if (way == 0) continue;
        auto* target = new QLabel(box);
        target->setMinimumWidth(110);
        target->setFrameShape(QFrame::StyledPanel);
        auto* yaw = new QLabel(box);
        wayLabels_[static_cast<std::size_t>(way - 1)] = target;
        wayYaws_[static_cast<std::size_t>(way - 1)] = yaw;
        grid->addWidget(target, way, 1);
        grid->addWidget(yaw, way, 2);
    }
    return box;
}

// The slot is chosen and redrawn first, so the picture goes to that slot and the slot shows as
// chosen while the chooser is open. A closed chooser returns 0 and changes nothing.
void HotSpotEditorDialog::choose_arrow(int slot) {
    editor_.choose_slot(slot);
    refresh();
    ArrowChooser chooser(this);
    const int chosen = chooser.exec();
    if (chosen > 0) editor_.choose_arrow(chosen - 1);
    refresh();
}

void HotSpotEditorDialog::show_target() {
    strip_->set_picture(pictures_.preview(editor_.strip_file()));
}

void HotSpotEditorDialog::refresh() {
    // The accessors index arrays directly, so the editor's slot must be within 1..kHotSpotSlots
    // and its way within 0..3.
    slot_radio(editor_.slot())->setChecked(true);
    way_radio(editor_.way())->setChecked(true);
    for (int slot = 1; slot <= project::kHotSpotSlots; ++slot) {
        const auto& spot = editor_.spot(slot);
        arrow_button(slot)->setIcon(QIcon(arrow_picture(spot.arrow)));
        // A placed slot shows its arrow in full, an empty one faded.
        arrow_button(slot)->setEnabled(true);
        // Every arrow button stays clickable; empty slots get a grey background and placed slots a
        // light yellow one.
        arrow_button(slot)->setStyleSheet(spot.empty() ? QStringLiteral("QToolButton { background: #e6e6e6; }")
                                                       : QStringLiteral("QToolButton { background: #fff4d6; }"));
    }
    // The three way rows always describe the slot that is currently chosen.
    const auto& ways = editor_.spot(editor_.slot()).ways;
    for (int k = 1; k <= 3; ++k) {
        const auto& way = ways[static_cast<std::size_t>(k - 1)];
        wayLabels_[static_cast<std::size_t>(k - 1)]->setText(QString::fromStdString(editor_.way_label(k)));
        wayYaws_[static_cast<std::size_t>(k - 1)]->setText(
            QStringLiteral("Yaw%1 = %2").arg(k).arg(way.empty() ? QString() : QString::number(way.yaw)));
    }
    // Emitted on every refresh, whether or not the edit changed anything.
    emit project_changed();
}

void HotSpotEditorDialog::show_messages(const Messages& messages) {
    for (const Message& m : messages) prompts_.show(this, m);
}

// ---- The arrow chooser -----------------------------------------------------

ArrowChooser::ArrowChooser(QWidget* parent) : QDialog(parent) {
    setWindowTitle(qtext(texts::kArrowChooserTitle));
    auto* grid = new QGridLayout(this);
    grid->setSpacing(2);
    // Pictures are laid out column by column, seven per column: picture k goes to row k % 7 and
    // column k / 7, so picture 9 sits at row 2, column 1.
    for (int k = 0; k < kArrowPictures; ++k) {
        auto* button = flat_picture_button(arrow_picture(k), 58, this);
        button->setToolTip(QStringLiteral("arrow%1").arg(k));
        buttons_[static_cast<std::size_t>(k)] = button;
        grid->addWidget(button, k % 7, k / 7);
        // done(k + 1) keeps 0 free for closing the chooser without a choice.
        connect(button, &QToolButton::clicked, this, [this, k] { done(k + 1); });
    }
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace tour::builder
