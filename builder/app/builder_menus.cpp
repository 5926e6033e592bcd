/*
 * Builds the builder's menu bar: five menus are added in a fixed order, and a MenuBuilder makes
 * each item as a QAction owned by the given owner, applies its shortcut and icon, appends it to
 * its menu and records it in BuilderMenus::actions under its ActionId. The recent-project slots,
 * the radio submenus and the check items get no ActionId. They are kept in the recent, radios and
 * checks vectors in creation order, so their indices follow the order of radio_options() and
 * check_options(). build_menus also creates two actions that sit in no menu, so that every
 * ActionId can be looked up.
 */
#include "builder/app/builder_menus.h"

#include <QApplication>
#include <QMenu>
#include <QStyle>

#include "builder/app/builder_prompts.h"

namespace tour::builder {

namespace {

// One menu entry. In `text`, the part after the tab is the displayed hint, while `shortcut` is the
// key sequence that is actually bound; an empty `shortcut` binds nothing.
struct Item {
    ActionId id;
    const char* text;  // with its accelerator hint after a tab
    const char* shortcut;
    QStyle::StandardPixmap icon;
};

// Marker for "no icon": add() compares against it and skips setIcon.
constexpr QStyle::StandardPixmap kNoIcon = QStyle::SP_CustomBase;

class MenuBuilder {
public:
    MenuBuilder(BuilderMenus& menus, QObject* owner) : menus_(menus), owner_(owner) {}

    // Creates the action, adds it to the menu and registers it under item.id. A repeated id
    // overwrites the map entry, leaving the earlier action in its menu but no longer reachable by
    // id. `shortcut` must not be null, since its first character is read to test for the empty
    // string.
    QAction* add(QMenu* menu, const Item& item, bool checkable = false) {
        auto* action = new QAction(QString::fromUtf8(item.text), owner_);
        if (*item.shortcut) action->setShortcut(QKeySequence(QString::fromUtf8(item.shortcut)));
        if (item.icon != kNoIcon) action->setIcon(QApplication::style()->standardIcon(item.icon));
        action->setCheckable(checkable);
        menu->addAction(action);
        menus_.actions[item.id] = action;
        return action;
    }

    void add_all(QMenu* menu, std::initializer_list<Item> items) {
        for (const Item& item : items) add(menu, item);
    }

    // Left public because the menu functions reach owner_ and menus_ directly for items that
    // bypass add().
    BuilderMenus& menus_;
    QObject* owner_;
};

void file_menu(MenuBuilder& b, QMenuBar* bar) {
    QMenu* menu = bar->addMenu(QStringLiteral("&File"));
    b.add_all(menu, {
        {ActionId::NewProject, "&New Project\tCtrl + N", "Ctrl+N", QStyle::SP_FileIcon},
        {ActionId::OpenProject, "&Open Project\tCtrl + O", "Ctrl+O", QStyle::SP_DialogOpenButton},
        {ActionId::SaveProject, "&Save Project As...\tCtrl + S", "Ctrl+S", QStyle::SP_DialogSaveButton},
        {ActionId::SaveLocalProject, "&Save Local Project As...", "", QStyle::SP_DriveHDIcon},
    });
    menu->addSeparator();
    // Seven hidden placeholders without text for recent projects. They are not in the id map, and
    // BuilderWindow::refresh_menus titles them and shows as many as there are recent paths.
    for (int k = 0; k < 7; ++k) {
        auto* action = new QAction(b.owner_);
        action->setVisible(false);
        menu->addAction(action);
        b.menus_.recent.push_back(action);
    }
    menu->addSeparator();
    b.add(menu, {ActionId::CommandPrompt, "Command Prompt", "", QStyle::SP_ComputerIcon});
    menu->addSeparator();
    b.add(menu, {ActionId::Exit, "&Exit\tAlt + F4", "Alt+F4", QStyle::SP_DialogCloseButton});
}

void project_menu(MenuBuilder& b, QMenuBar* bar) {
    QMenu* menu = bar->addMenu(QStringLiteral("&Project"));
    b.add_all(menu, {
        {ActionId::Compile, "&Compile\tCtrl + C", "Ctrl+C", QStyle::SP_MediaPlay},
        {ActionId::CompileTest, "Compile/&Test\tCtrl + T", "Ctrl+T", QStyle::SP_MediaSeekForward},
        {ActionId::CompileCd, "Make EXE as CD/DVD Image", "", QStyle::SP_DriveCDIcon},
    });
    menu->addSeparator();
    b.add_all(menu, {
        {ActionId::ExportFlash, "Export FLASH\tCtrl + F", "Ctrl+F", kNoIcon},
        {ActionId::ExportFlashTest, "&Export FLASH/Test", "", kNoIcon},
        {ActionId::ExportFlashCd, "Make FLASH as CD/DVD Image", "", kNoIcon},
    });
    menu->addSeparator();
    b.add_all(menu, {
        {ActionId::TitleWindow, "Title window", "", kNoIcon},
        {ActionId::TourMap, "Tour Map\tCtrl + P", "Ctrl+P", kNoIcon},
        {ActionId::RemoveMap, "Remove Map", "", kNoIcon},
        {ActionId::AddMultimedia, "Add Multimedia in the hot spot", "", kNoIcon},
    });
    menu->addSeparator();
    b.add_all(menu, {
        {ActionId::InsertPanorama, "Insert pano to a project", "", kNoIcon},
        {ActionId::RenamePanorama, "Rename pano in a project", "", kNoIcon},
    });
    menu->addSeparator();
    b.add(menu, {ActionId::CheckProject, "Check project", "", QStyle::SP_DialogApplyButton});
}

void tools_menu(MenuBuilder& b, QMenuBar* bar) {
    QMenu* menu = bar->addMenu(QStringLiteral("&Tools"));
    b.add_all(menu, {
        {ActionId::ScreenSaverUtility, "ScreenSaver Setup Utility\tCtrl + M", "Ctrl+M", QStyle::SP_DesktopIcon},
        {ActionId::PathUtility, "Path Utility of a project", "", QStyle::SP_DirLinkIcon},
    });
    menu->addSeparator();
    b.add_all(menu, {
        {ActionId::CustomSkin, "Choose a custom Skin", "", kNoIcon},
        {ActionId::CustomIcon, "Choose a custom Icon", "", kNoIcon},
    });
    // add_all makes items non-checkable, so the skin item is switched afterwards; operator[] uses
    // at(), which works because the line above registered the id.
    b.menus_[ActionId::CustomSkin]->setCheckable(true);
}

void options_menu(MenuBuilder& b, QMenuBar* bar) {
    QMenu* menu = bar->addMenu(QStringLiteral("&Options"));
    QMenu* compilation = menu->addMenu(QStringLiteral("&Options of compilation"));
    // A QActionGroup is exclusive by default, so the three sound modes behave as radio items,
    // exactly one checked.
    auto* modes = new QActionGroup(b.owner_);
    for (const Item& item : {Item{ActionId::SoundInExe, "Embedded MP3 and sound in an &EXE", "", kNoIcon},
                             Item{ActionId::SoundInFolder, "Embedded MP3 and sound in a &Folder", "", kNoIcon},
                             Item{ActionId::SoundMixed, "&Embedded sound in an EXE, MP3 in a Folder", "", kNoIcon}})
        modes->addAction(b.add(compilation, item, true));
    compilation->addSeparator();
    b.add(compilation, {ActionId::PanoramasExternal, "Panoramas in external file", "", kNoIcon}, true);
    b.add(menu, {ActionId::SoundSupportOff, "&Sound support OFF", "", kNoIcon}, true);
    b.add(menu, {ActionId::TooltipHelp, "Tooltip help", "", kNoIcon}, true);
    b.add(menu, {ActionId::PanoramaCheck, "Set a check of panorama", "", kNoIcon}, true);
    b.add(menu, {ActionId::DisableAbout, "Disable viewer \"About\" dialog", "", kNoIcon}, true);
    menu->addSeparator();
    // One submenu and one exclusive group per radio option. Entry r of `radios` matches entry r of
    // radio_options(), and item k inside it stands for value k.
    for (const RadioOption& option : radio_options()) {
        QMenu* sub = menu->addMenu(qtext(option.title));
        auto* group = new QActionGroup(b.owner_);
        std::vector<QAction*> items;
        for (std::string_view text : option.items) {
            auto* action = sub->addAction(qtext(text));
            action->setCheckable(true);
            group->addAction(action);
            items.push_back(action);
        }
        b.menus_.radios.push_back(items);
    }
    menu->addSeparator();
    // Check items go straight into the Options menu; `checks[k]` corresponds to
    // check_options()[k].
    for (const CheckOption& option : check_options()) {
        auto* action = menu->addAction(qtext(option.text));
        action->setCheckable(true);
        b.menus_.checks.push_back(action);
    }
}

void help_menu(MenuBuilder& b, QMenuBar* bar) {
    QMenu* menu = bar->addMenu(QStringLiteral("&Help"));
    b.add_all(menu, {
        {ActionId::Help, "&Help", "", QStyle::SP_DialogHelpButton},
        {ActionId::QuickStart, "Quick Start\tCtrl + F1", "Ctrl+F1", QStyle::SP_MessageBoxInformation},
        {ActionId::WebPage, "&Web page of the project", "", QStyle::SP_DriveNetIcon},
    });
    menu->addSeparator();
    b.add(menu, {ActionId::About, "About", "", kNoIcon});
}

}  // namespace

// The call order fixes the left-to-right order of the menus. The returned struct only holds
// pointers, and the QActions live as long as `owner`.
BuilderMenus build_menus(QMenuBar* bar, QObject* owner) {
    BuilderMenus menus;
    MenuBuilder builder(menus, owner);
    file_menu(builder, bar);
    project_menu(builder, bar);
    tools_menu(builder, bar);
    options_menu(builder, bar);
    help_menu(builder, bar);
    // Buttons of the window that stand for no menu item.
    for (auto [id, text] : {std::pair{ActionId::AddObjects, "Add objects"},
                            std::pair{ActionId::StopSound, "Stop of the sound playing"}})
        menus.actions[id] = new QAction(QString::fromUtf8(text), owner);
    return menus;
}

}  // namespace tour::builder

