// The builder window driven through its own controls and menus, offscreen.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <future>
#include <thread>

#include "builder/app/check_dialog.h"
#include "builder/app/feature_hooks.h"
#include "assets/assets.h"
#include "builder/app/hot_spot_editor_dialog.h"
#include "builder/app/interface_sounds.h"
#include "builder/app/preview_widget.h"
#include "builder/app/work_with_progress.h"
#include "project/project_file.h"
#include "project/recent_projects.h"
#include "platform/own_file.h"
#include "tests/run_program.h"
#include "window_fixture.h"

namespace tour::builder {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// Runs `drive` once the next modal dialog is up (the editor's arrow chooser).
void when_modal(std::function<void(QWidget&)> drive) {
    // The zero timer runs the lambda once the event loop turns, which is inside the modal dialog's
    // own exec loop started next; a failed assertion ends only the lambda.
    QTimer::singleShot(0, [drive = std::move(drive)] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        drive(*modal);
    });
}

// Places a hot spot through the editor: a right click on the preview, then
// in the dialog the slot, the target entry, a click on the strip and "Add".
void place_hot_spot(BuilderWindow& window, QPoint click, int slot, int target_row, int strip_x, const char* name,
                    int arrow) {
    // The hook is set before the right click so it is in place when the window opens the hot spot
    // editor, and cleared afterwards so later dialogs run untouched.
    window.beforeDialog = [=](QDialog& dialog) {
        // Driven from a zero timer so the steps run inside the editor's exec loop, after it is
        // shown.
        QTimer::singleShot(0, &dialog, [=, &dialog] {
            auto& editor = static_cast<HotSpotEditorDialog&>(dialog);
            editor.slot_radio(slot)->click();
            editor.target_list()->setCurrentRow(target_row);
            QTest::mouseClick(editor.strip(), Qt::LeftButton, {}, QPoint(strip_x, 150));
            QTest::keyClicks(editor.name_box(), name);
            editor.add_button()->click();
            // The arrow chooser is modal within the editor, so its driver is queued before the
            // arrow button that opens it.
            when_modal([arrow](QWidget& chooser) {
                static_cast<ArrowChooser&>(chooser).picture_button(arrow)->click();
            });
            editor.arrow_button(slot)->click();
            dialog.accept();
        });
    };
    QTest::mouseClick(window.controls().preview, Qt::RightButton, {}, click);
    window.beforeDialog = nullptr;
}

// The file without its first line (which carries the time it was written).
std::string without_stamp(const std::string& text) { return text.substr(text.find('\n')); }

TEST(BuilderWindow, BuildsSavesReopensAndCompilesATourThroughItsOwnControls) {
    ScratchFolder dir;
    write_sample_panoramas(dir.path(), 1024);
    // The fixture starts in dir/start, so the JPEG list fills only when the folder prompt answers
    // dir/QLF.
    WindowFixture f(dir / "start");
    BuilderWindow& window = *f.window;
    const BuilderControls& c = window.controls();

    // Choose the folder and add all.
    f.prompts.folders.push_back(dir / "QLF");
    c.jpegFolderButton->click();
    EXPECT_EQ(f.prompts.titles.back(), "Select JPEG DIR");
    ASSERT_EQ(c.jpegList->count(), 4);
    c.addAll->click();
    ASSERT_EQ(c.panoramaList->count(), 4);
    EXPECT_EQ(c.panoramaList->item(0)->text(), "courtyard");
    EXPECT_EQ(c.panoramaCount->text(), "Pano =  4");

    // A text and a start yaw for panorama 1.
    c.panoramaList->setCurrentRow(0);
    // The button names the selected panorama with two digits, row 0 being Pano[01].
    EXPECT_EQ(c.deletePanorama->text(), "&Delete Pano[01]");
    c.textBox->setPlainText(QStringLiteral("The courtyard\nwith its fountain"));
    c.yawBox->clear();
    QTest::keyClicks(c.yawBox, "35");
    c.textButton->click();
    // The text box's line break is stored as "\r\n" in the project.
    EXPECT_EQ(f.model.project().panorama(1).infoText, "The courtyard\r\nwith its fountain");
    EXPECT_EQ(f.model.project().panorama(1).initialYaw, 35);

    // Two hot spots on panorama 1: to "gallery" (2) and "hall" (4).
    place_hot_spot(window, {300, 210}, 1, 0, 630, "To the gallery", 3);
    place_hot_spot(window, {600, 200}, 2, 2, 210, "", 19);
    const auto& spots = f.model.project().panorama(1).hotSpots;
    // Worked: 300 * 1024 / 840 = 365.7, kept as 365; the click's y of 210 is 256 rows from the top
    // of the 512-row picture, so 512 - 256 from the bottom. The second click gives 600 * 1024 /
    // 840 = 731.4, kept as 731.
    EXPECT_EQ(spots[0].column, 365);  // 300 * 1024 / 840
    EXPECT_EQ(spots[0].rowFromBottom, 512 - 256);
    // Target rows 0 and 2 of the editor's list give panoramas 2 and 4.
    EXPECT_EQ(spots[0].target, 2);
    // The strip clicks at 630 and 210 lie 210 pixels either side of 420 and give yaw 90 and -90.
    EXPECT_EQ(spots[0].yaw, 90);
    EXPECT_EQ(spots[0].name, "To the gallery");
    EXPECT_EQ(spots[0].arrow, 3);
    EXPECT_EQ(spots[1].column, 731);
    EXPECT_EQ(spots[1].target, 4);
    EXPECT_EQ(spots[1].yaw, -90);
    EXPECT_EQ(spots[1].arrow, 19);
    EXPECT_TRUE(f.model.modified());
    EXPECT_TRUE(window.isWindowModified());

    // Save LOCAL: the warning first, then the file the writer makes of the model.
    f.prompts.files.push_back(dir / "tour.spi");
    window.action(ActionId::SaveLocalProject)->trigger();
    ASSERT_FALSE(f.prompts.shown.empty());
    EXPECT_EQ(f.prompts.shown.front(), BuilderModel::local_save_warning());
    ASSERT_TRUE(fs::exists(dir / "tour.spi"));
    // Any time will do, since the first line carrying it is cut from both sides.
    std::tm any{};
    EXPECT_EQ(without_stamp(read_text(dir / "tour.spi")),
              without_stamp(project::ProjectWriter(f.model.project()).text(any)));
    EXPECT_FALSE(f.model.modified());
    // "[*]" is Qt's placeholder for the modified mark in the window title.
    EXPECT_EQ(window.windowTitle(), QString::fromStdString("New Project = " + (dir / "tour.spi").string()) + "[*]");
    const project::TourProject saved = f.model.project();

    // New, then reopen through the menu.
    window.action(ActionId::NewProject)->trigger();
    EXPECT_EQ(c.panoramaList->count(), 0);
    f.prompts.files.push_back(dir / "tour.spi");
    window.action(ActionId::OpenProject)->trigger();
    // Reopening must give back exactly the project that was saved.
    EXPECT_EQ(f.model.project(), saved);
    EXPECT_EQ(c.panoramaList->currentRow(), 0);
    EXPECT_EQ(c.textBox->toPlainText(), "The courtyard\nwith its fountain");

    // Compile: the tour program shows the hot spots.
    f.prompts.shown.clear();
    f.prompts.files.push_back(dir / "Tour");
    window.action(ActionId::Compile)->trigger();
    ASSERT_EQ(f.prompts.shown.size(), 1u);
    EXPECT_EQ(f.prompts.shown[0], (Message{MessageIcon::Information, "Successful compilation", "Finish"}));
    EXPECT_EQ(f.prompts.titles.back(), "Save Virtual Tour [PE/EXE]");
    ASSERT_TRUE(fs::exists(dir / "Tour.exe"));
    // Without a tour player in the build the compiled EXE cannot be run, so the checks of its
    // output are skipped.
    if (std::string(TOURPLAYER_FILE).empty()) GTEST_SKIP() << "no tour player in this build";
    const auto info = tour::testing::run_program((dir / "Tour.exe").string(), {"--info"});
    ASSERT_EQ(info.exit_code, 0) << info.err;
    // The hot spot columns 365 and 731 must reach the compiled tour's --info output as its x
    // values.
    EXPECT_NE(info.out.find("\"x\":365"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("\"x\":731"), std::string::npos);
    EXPECT_NE(info.out.find("To the gallery"), std::string::npos);
}

TEST(BuilderWindow, EveryMenuItemCarriesItsTextAndAccelerator) {
    ScratchFolder dir;
    WindowFixture f(dir.path());
    // Each entry pairs the menu text, whose tab part only shows the key, with the shortcut the
    // action must really carry; an empty string means none.
    const std::tuple<ActionId, const char*, const char*> items[] = {
        {ActionId::NewProject, "&New Project\tCtrl + N", "Ctrl+N"},
        {ActionId::OpenProject, "&Open Project\tCtrl + O", "Ctrl+O"},
        {ActionId::SaveProject, "&Save Project As...\tCtrl + S", "Ctrl+S"},
        {ActionId::SaveLocalProject, "&Save Local Project As...", ""},
        {ActionId::CommandPrompt, "Command Prompt", ""},
        {ActionId::Exit, "&Exit\tAlt + F4", "Alt+F4"},
        {ActionId::Compile, "&Compile\tCtrl + C", "Ctrl+C"},
        {ActionId::CompileTest, "Compile/&Test\tCtrl + T", "Ctrl+T"},
        {ActionId::CompileCd, "Make EXE as CD/DVD Image", ""},
        {ActionId::ExportFlash, "Export FLASH\tCtrl + F", "Ctrl+F"},
        {ActionId::ExportFlashTest, "&Export FLASH/Test", ""},
        {ActionId::ExportFlashCd, "Make FLASH as CD/DVD Image", ""},
        {ActionId::TitleWindow, "Title window", ""},
        {ActionId::TourMap, "Tour Map\tCtrl + P", "Ctrl+P"},
        {ActionId::RemoveMap, "Remove Map", ""},
        {ActionId::AddMultimedia, "Add Multimedia in the hot spot", ""},
        {ActionId::InsertPanorama, "Insert pano to a project", ""},
        {ActionId::RenamePanorama, "Rename pano in a project", ""},
        {ActionId::ScreenSaverUtility, "ScreenSaver Setup Utility\tCtrl + M", "Ctrl+M"},
        {ActionId::PathUtility, "Path Utility of a project", ""},
        {ActionId::CustomSkin, "Choose a custom Skin", ""},
        {ActionId::CustomIcon, "Choose a custom Icon", ""},
        {ActionId::SoundInExe, "Embedded MP3 and sound in an &EXE", ""},
        {ActionId::SoundInFolder, "Embedded MP3 and sound in a &Folder", ""},
        {ActionId::SoundMixed, "&Embedded sound in an EXE, MP3 in a Folder", ""},
        {ActionId::PanoramasExternal, "Panoramas in external file", ""},
        {ActionId::SoundSupportOff, "&Sound support OFF", ""},
        {ActionId::TooltipHelp, "Tooltip help", ""},
        {ActionId::PanoramaCheck, "Set a check of panorama", ""},
        {ActionId::DisableAbout, "Disable viewer \"About\" dialog", ""},
        {ActionId::Help, "&Help", ""},
        {ActionId::QuickStart, "Quick Start\tCtrl + F1", "Ctrl+F1"},
        {ActionId::About, "About", ""},
    };
    for (auto [id, text, keys] : items) {
        EXPECT_EQ(f.window->action(id)->text(), QString::fromUtf8(text));
        // An empty string gives the empty key sequence, so items without a key must carry no
        // shortcut.
        EXPECT_EQ(f.window->action(id)->shortcut(), QKeySequence(QString::fromUtf8(keys))) << text;
    }
    QStringList menus;
    for (QAction* a : f.window->menuBar()->actions()) menus << a->text();
    EXPECT_EQ(menus, (QStringList{"&File", "&Project", "&Tools", "&Options", "&Help"}));

    // The start-up checks: EXE sound mode, sounds off, tooltips, the first
    // item of every colour group.
    for (ActionId id : {ActionId::SoundInExe, ActionId::SoundSupportOff, ActionId::TooltipHelp})
        EXPECT_TRUE(f.window->action(id)->isChecked());
    EXPECT_FALSE(f.window->action(ActionId::PanoramaCheck)->isChecked());
    for (const auto& group : f.window->menus().radios) EXPECT_TRUE(group.front()->isChecked());
    ASSERT_EQ(f.window->menus().radios.size(), 6u);
    // Six radio groups, each starting on its first item; the third item of the fifth group reads
    // "Right".
    EXPECT_EQ(f.window->menus().radios[4][2]->text(), "Right");

    // Dialogs of other parts stay disabled until they are wired.
    EXPECT_FALSE(f.window->action(ActionId::TourMap)->isEnabled());
    bool opened = false;
    f.window->wire(ActionId::TourMap, [&] { opened = true; });
    EXPECT_TRUE(f.window->action(ActionId::TourMap)->isEnabled());
    f.window->action(ActionId::TourMap)->trigger();
    EXPECT_TRUE(opened);
}

TEST(BuilderWindow, CheckProjectListsTheProblemsAndLeadsToThePanorama) {
    ScratchFolder dir;
    write_picture(dir / "a.jpg", 400, 200);
    write_picture(dir / "b.jpg", 400, 200);
    WindowFixture f(dir.path());
    wire_features(*f.window);
    f.window->controls().addAll->click();
    // b.jpg goes after it was added, so the check finds it missing.
    fs::remove(dir / "b.jpg");
    ASSERT_TRUE(f.window->action(ActionId::CheckProject)->isEnabled());
    for (ActionId id : {ActionId::ExportFlash, ActionId::ExportFlashTest, ActionId::ExportFlashCd})
        EXPECT_TRUE(f.window->action(id)->isEnabled()) << "the web export is wired";
    int rows = 0;
    // Queued before the trigger, which returns only after the check dialog's exec loop ends.
    when_modal([&](QWidget& modal) {
        auto& dialog = static_cast<CheckDialog&>(modal);
        rows = dialog.list()->topLevelItemCount();
        // Panorama 2 is row 1 of the list, rows counting from 0.
        emit dialog.panorama_chosen(2);
        dialog.accept();
    });
    f.window->action(ActionId::CheckProject)->trigger();
    EXPECT_GT(rows, 0) << "the missing b.jpg is reported";
    EXPECT_EQ(f.window->controls().panoramaList->currentRow(), 1);
}

TEST(BuilderWindow, TooltipHelpSwitchesEveryTooltip) {
    ScratchFolder dir;
    WindowFixture f(dir.path());
    const BuilderControls& c = f.window->controls();
    EXPECT_EQ(c.jpegList->toolTip(), " List of the JPEG panoramas in current DIR ");
    EXPECT_EQ(c.optionLists.at(OptionList::Volume)->toolTip(), "Set audio volume of a background MP3 sound");
    EXPECT_EQ(c.textButton->toolTip(), " Add text info for current project panorama ");
    // Each trigger toggles the item: the first clears every tooltip, the second brings them back.
    f.window->action(ActionId::TooltipHelp)->trigger();
    EXPECT_TRUE(c.jpegList->toolTip().isEmpty());
    EXPECT_TRUE(c.textButton->toolTip().isEmpty());
    f.window->action(ActionId::TooltipHelp)->trigger();
    EXPECT_EQ(c.textButton->toolTip(), " Add text info for current project panorama ");
}

TEST(BuilderWindow, OptionListsAndMenusChangeTheProject) {
    ScratchFolder dir;
    WindowFixture f(dir.path());
    const BuilderControls& c = f.window->controls();
    EXPECT_EQ(c.optionLists.at(OptionList::Mode)->currentIndex(), 1);
    EXPECT_EQ(c.optionLists.at(OptionList::Zoom)->currentIndex(), 4);
    c.optionLists.at(OptionList::ViewAngle)->setCurrentIndex(3);
    // Index 3 of the view angle list gives 75.
    EXPECT_EQ(f.model.project().viewAngle, 75);
    f.window->menus().radios[1][2]->trigger();
    EXPECT_EQ(f.model.project().titleColor, 2);
    f.window->menus().checks[6]->trigger();
    EXPECT_EQ(f.model.project().disableAutoturnManual, 1);
    c.skinList->setCurrentIndex(20);
    EXPECT_EQ(f.model.project().skinName, "Ovl_20");
    EXPECT_FALSE(c.skinPreview->pixmap().isNull());
    QTest::keyClicks(c.firstName, "Castle of the north wind and more");
    // Only the first 22 characters are kept: "Castle of the north wi".
    EXPECT_EQ(f.model.project().firstName, "Castle of the north wi");
    f.window->action(ActionId::SoundMixed)->trigger();
    EXPECT_EQ(f.model.sound_mode(), 2);
    EXPECT_TRUE(f.sounds.played.empty()) << "interface sounds start muted";
    f.window->action(ActionId::SoundSupportOff)->trigger();
    // Sound support OFF starts checked, so the interface is silent until this trigger turns sounds
    // on and the Combo cue plays.
    EXPECT_EQ(f.sounds.played, std::vector<Cue>{Cue::Combo});
}

TEST(BuilderWindow, ClosingAChangedProjectAsksToSaveAndAnUnchangedOneAsksAreYouSure) {
    ScratchFolder dir;
    write_picture(dir / "a.jpg", 400, 200);
    WindowFixture f(dir.path());
    f.window->show();

    // Unchanged: "Are you sure?"; Cancel keeps the window.
    f.prompts.confirmations.push_back(false);
    // The refused confirmation keeps the window; the prompt records the title, then the question.
    EXPECT_FALSE(f.window->close());
    EXPECT_EQ(f.prompts.questions, (std::vector<QString>{"Exit QL_KTX", "Are you sure?"}));

    // Changed: the save question; Cancel keeps the window and the project.
    f.window->controls().jpegList->item(0)->setSelected(true);
    f.window->controls().addPanorama->click();
    f.prompts.questions.clear();
    // Cancel at the save question keeps both the window and the added panorama.
    f.prompts.saveAnswers.push_back(SaveAnswer::Cancel);
    EXPECT_FALSE(f.window->close());
    ASSERT_EQ(f.prompts.questions.size(), 2u);
    EXPECT_EQ(f.prompts.questions[1], "The project has changed since it was last saved.\nSave the changes?");
    EXPECT_EQ(f.model.project().panoramaCount(), 1);

    // Open asks too; Cancel opens nothing.
    const std::size_t chooserTitles = f.prompts.titles.size();
    f.prompts.saveAnswers.push_back(SaveAnswer::Cancel);
    f.window->action(ActionId::OpenProject)->trigger();
    // Open adds its title and question, making four, and after Cancel no file chooser title
    // follows.
    EXPECT_EQ(f.prompts.questions.size(), 4u);
    EXPECT_EQ(f.prompts.titles.size(), chooserTitles) << "no file chooser after Cancel";
    EXPECT_EQ(f.model.project().panoramaCount(), 1);

    // New asks too; Save writes it through the save dialog first.
    f.prompts.saveAnswers.push_back(SaveAnswer::Save);
    // Save asks for a file first, so that answer is queued too.
    f.prompts.files.push_back(dir / "kept.spi");
    f.window->action(ActionId::NewProject)->trigger();
    EXPECT_TRUE(fs::exists(dir / "kept.spi"));
    EXPECT_EQ(f.model.project().panoramaCount(), 0);

    // Changed again, and closed without saving.
    f.window->controls().addPanorama->click();
    f.prompts.saveAnswers.push_back(SaveAnswer::Discard);
    EXPECT_TRUE(f.window->close());
    // The project last saved is the first entry of the recent list after closing.
    EXPECT_EQ(f.model.recent().paths().front(), (dir / "kept.spi").string());
}

TEST(BuilderWindow, RenameGoesThroughItsDialogAndReportsARefusal) {
    ScratchFolder dir;
    write_picture(dir / "a.jpg", 400, 200);
    write_picture(dir / "b.jpg", 400, 200);
    WindowFixture f(dir.path());
    f.window->controls().addAll->click();
    f.window->controls().panoramaList->setCurrentRow(0);
    // "b" is the other panorama's name and is refused with an error; "entrance" renames the file
    // on disk too.
    f.prompts.newName = QStringLiteral("b");
    f.window->action(ActionId::RenamePanorama)->trigger();
    ASSERT_EQ(f.prompts.shown.size(), 1u);
    EXPECT_EQ(f.prompts.shown[0].icon, MessageIcon::Error);
    f.prompts.newName = QStringLiteral("entrance");
    f.window->action(ActionId::RenamePanorama)->trigger();
    EXPECT_EQ(f.window->controls().panoramaList->item(0)->text(), "entrance");
    EXPECT_TRUE(fs::exists(dir / "entrance.jpg"));
}

TEST(BuilderWindow, DroppedPanoramasAreAdded) {
    ScratchFolder dir;
    write_picture(dir / "drop" / "pano.jpg", 400, 200);
    WindowFixture f(dir.path());
    QMimeData data;
    // The https address is not a local file, so only pano.jpg is added.
    data.setUrls({QUrl::fromLocalFile(qpath(dir / "drop" / "pano.jpg")), QUrl("https://example.org/x.jpg")});
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.window.get(), &enter);
    // The window must accept the drag before it is given the drop.
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.window.get(), &drop);
    EXPECT_EQ(f.model.panorama_names(), std::vector<std::string>{"pano"});
    EXPECT_EQ(f.window->controls().panoramaList->count(), 1);
}

TEST(InterfaceSounds, PlayTheCuesWaveFromMemoryAndKnowItsLength) {
    std::vector<const std::uint8_t*> played;
    int stops = 0;
    // The two callbacks record each wave's start and count the stops; comparing the starts with
    // the embedded assets shows the waves play from those assets' memory.
    InterfaceSounds sounds({[&](std::span<const std::uint8_t> wave) { played.push_back(wave.data()); },
                            [&] { ++stops; }});
    for (Cue cue : {Cue::Name, Cue::Mouse, Cue::Delete, Cue::Tick, Cue::Tick2, Cue::Config, Cue::Combo, Cue::Ok})
        sounds.play(cue);
    ASSERT_EQ(played.size(), 8u) << "every cue has its wave";
    EXPECT_EQ(played[3], assets::find("TICK").data());
    EXPECT_EQ(played[7], assets::find("OK").data());
    sounds.stop_all();
    EXPECT_EQ(stops, 1);
    // At 22,050 Hz, 1,102 samples are 49.98 ms and 4,160 samples 188.66 ms; both are cut to whole
    // milliseconds.
    EXPECT_EQ(sounds.duration_ms(Cue::Tick), 49);  // 1,102 samples
    EXPECT_EQ(sounds.duration_ms(Cue::Mouse), 188);  // 4,160 samples at 22,050 Hz
}

TEST(BuilderWindow, TheCompanionProgramsAreOfferedWhenTheyStandBesideTheBuilder) {
    ScratchFolder dir;
    WindowFixture f(dir.path());
    // Each item is enabled only when companion_program finds its program.
    for (auto [id, name] : {std::pair{ActionId::PathUtility, "Dirmend"}, std::pair{ActionId::ScreenSaverUtility, "saverpack"}})
        EXPECT_EQ(f.window->action(id)->isEnabled(), !companion_program(name).empty()) << name;
    QString started;
    // startProgram is replaced so no terminal really starts; a false return must give one warning.
    f.window->startProgram = [&](const QString& program, const QStringList&, const QString&) {
        started = program;
        return true;
    };
    ::setenv("TERMINAL", "/bin/true", 1);
    f.window->action(ActionId::CommandPrompt)->trigger();
    EXPECT_FALSE(started.isEmpty()) << "x-terminal-emulator or $TERMINAL";
    EXPECT_TRUE(f.prompts.shown.empty());
    f.window->startProgram = [](const QString&, const QStringList&, const QString&) { return false; };
    f.window->action(ActionId::CommandPrompt)->trigger();
    ASSERT_EQ(f.prompts.shown.size(), 1u);
    EXPECT_EQ(f.prompts.shown[0].icon, MessageIcon::Warning);
}

// Takes the addresses the window hands to the desktop instead of opening them.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> urls;
    // Q_INVOKABLE lets QDesktopServices call open by its name through the meta-object system.
    Q_INVOKABLE void open(const QUrl& url) { urls.push_back(url); }
};

// Help and Quick Start open their pages from the program's folder (or warn,
// naming the missing one); the web-page item opens the project's page.
TEST(BuilderWindow, HelpOpensTheManualBesideTheProgramAndTheWebPageItemTheProjectsPage) {
    ScratchFolder dir;
    WindowFixture f(dir.path());
    OpenedUrls opened;
    // The handlers take every file, http and https address the window opens, so nothing reaches
    // the desktop; they are unset at the end.
    for (const char* scheme : {"file", "http", "https"}) QDesktopServices::setUrlHandler(scheme, &opened, "open");

    const fs::path manual = platform::own_folder() / "ql_ktx.html";
    // The warning case needs no manual there.
    ASSERT_FALSE(fs::exists(manual)) << "a manual beside the test program";
    f.window->action(ActionId::Help)->trigger();
    ASSERT_EQ(f.prompts.shown.size(), 1u);
    EXPECT_EQ(f.prompts.shown[0].text, "The manual could not be opened:\r\n" + manual.string());
    write_text(manual, "<html></html>");
    f.window->action(ActionId::Help)->trigger();
    // Removed right after the trigger so no manual is left behind; the address was already
    // recorded.
    fs::remove(manual);
    EXPECT_EQ(opened.urls, std::vector<QUrl>{QUrl::fromLocalFile(qpath(manual))});
    EXPECT_EQ(f.prompts.shown.size(), 1u);

    f.window->action(ActionId::WebPage)->trigger();
    ASSERT_EQ(f.prompts.shown.size(), 2u);
    EXPECT_EQ(f.prompts.shown[1].icon, MessageIcon::Information) << "no page in the project";
    f.model.edit_project().titleInfo.webPage.set("www.example.org/tour");
    f.window->action(ActionId::WebPage)->trigger();
    ASSERT_EQ(opened.urls.size(), 2u);
    EXPECT_EQ(opened.urls[1], QUrl("http://www.example.org/tour"));
    for (const char* scheme : {"file", "http", "https"}) QDesktopServices::unsetUrlHandler(scheme);
}

// Long work runs on a worker thread under "Please wait" while the window's
// event loop turns: the work waits for a timer of the window's thread.
TEST(WorkWithProgress, RunsOffTheWindowsThreadWhileItsEventLoopTurns) {
    application();
    QWidget window;
    window.show();
    std::promise<QString> seenByTheLoop;
    // This timer can fire only while the window's event loop turns during the work, and it records
    // the title of the modal window then up.
    QTimer::singleShot(0, [&] {
        const QWidget* modal = QApplication::activeModalWidget();
        seenByTheLoop.set_value(modal ? modal->windowTitle() : QString());
    });
    const auto [worker, seen] = run_with_progress(&window, QStringLiteral("Working ..."), [&] {
        auto loop = seenByTheLoop.get_future();
        // The worker waits up to 20 seconds; if the loop never turned, seen stays empty and the
        // last check fails.
        const bool turned = loop.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
        return std::pair{std::this_thread::get_id(), turned ? loop.get() : QString()};
    });
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_EQ(seen, "Please wait") << "the event loop stood still while the work ran";
}

// `ql_ktx PROJECT.spi` opens the window on that project: the builder keeps
// it as the latest of its recent projects (with the user's settings).
TEST(BuilderProgram, OpensTheWindowOnTheProjectGivenOnItsCommandLine) {
    ScratchFolder dir;
    write_picture(dir / "a.jpg", 400, 200);
    {
        ModelFixture f(dir.path());
        ASSERT_TRUE(f.model.add_panoramas(f.model.jpeg_files()).empty());
        ASSERT_TRUE(f.model.save(dir / "tour.spi", project::PathMode::Full).empty());
    }
    application();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Points the builder's settings into the scratch folder, where the recent list is read back.
    env.insert("XDG_CONFIG_HOME", qpath(dir / "settings"));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess builder;
    builder.setProcessEnvironment(env);
    builder.start(QL_KTX, {qpath(dir / "tour.spi")});
    ASSERT_TRUE(builder.waitForStarted());
    const fs::path recent = dir / "settings" / "ql_ktx" / std::string(project::kRecentProjectsFile);
    // Polls for up to 20 seconds until the first recent project is the one given on the command
    // line.
    const bool opened = QTest::qWaitFor([&] {
        const auto paths = project::RecentProjects::load(recent).paths();
        return !paths.empty() && paths.front() == (dir / "tour.spi").string();
    }, 20000);
    // Read before the kill, to show the window stayed open.
    const bool running = builder.state() == QProcess::Running;
    builder.kill();
    builder.waitForFinished();
    EXPECT_TRUE(opened) << builder.readAllStandardError().toStdString();
    EXPECT_TRUE(running) << "the window stays open";
}

}  // namespace
}  // namespace tour::builder

#include "builder_window_test.moc"
