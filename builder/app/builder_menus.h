// The menu bar of the builder window: every item with its text and its
// accelerator hint. Items are QActions looked up by ActionId; the window
// connects the ones it carries out, feature_hooks.cpp the ones of other
// dialogs, and an item nobody connects stays disabled.
#pragma once
#include <QAction>
#include <QActionGroup>
#include <QMenuBar>
#include <map>
#include <vector>

#include "builder/editing/option_lists.h"

namespace tour::builder {

enum class ActionId {
    // &File
    NewProject, OpenProject, SaveProject, SaveLocalProject, CommandPrompt, Exit,
    // &Project
    Compile, CompileTest, CompileCd, ExportFlash, ExportFlashTest, ExportFlashCd, TitleWindow, TourMap,
    RemoveMap, AddMultimedia, InsertPanorama, RenamePanorama, CheckProject,
    // &Tools
    ScreenSaverUtility, PathUtility, CustomSkin, CustomIcon,
    // &Options
    SoundInExe, SoundInFolder, SoundMixed, PanoramasExternal, SoundSupportOff, TooltipHelp, PanoramaCheck,
    DisableAbout,
    // &Help
    Help, QuickStart, WebPage, About,
    // Buttons of the window without a menu item of their own.
    AddObjects, StopSound,
};

struct BuilderMenus {
    std::map<ActionId, QAction*> actions;
    std::vector<QAction*> recent;  // the seven recent-project items
    // The colour and direction submenus (one group per radio option, in
    // the order of radio_options()) and the flag items (check_options()).
    std::vector<std::vector<QAction*>> radios;
    std::vector<QAction*> checks;

    QAction* operator[](ActionId id) const { return actions.at(id); }
};

// Fills `bar` with the builder's menus; the actions belong to `owner`.
BuilderMenus build_menus(QMenuBar* bar, QObject* owner);

}  // namespace tour::builder
