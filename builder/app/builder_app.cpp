#include "builder/app/builder_app.h"

#include <QApplication>

#include "builder/app/builder_prompts.h"
#include "builder/app/builder_window.h"
#include "builder/app/feature_hooks.h"
#include "builder/app/interface_sounds.h"
#include "platform/media/sdl_media.h"
#include "platform/user_folders.h"
#include "project/recent_projects.h"

namespace tour::builder {

int run_builder_window(int argc, char** argv, const std::optional<std::filesystem::path>& project) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ql_ktx"));
    QApplication::setApplicationDisplayName(QStringLiteral("QL_KTX"));
    QApplication::setDesktopFileName(QStringLiteral("ql_ktx"));

    // One media control for the whole builder: interface sounds and the
    // previews of the dialogs. Its output opens with the first sound, so a
    // builder whose sounds stay off never touches the sound system.
    platform::SdlMedia media;
    InterfaceSounds sounds(media_wave_player(media));
    // The recent-project list lives with the user's settings, not in
    // whatever folder the builder happened to be started from.
    BuilderModel model(sounds, {std::filesystem::current_path(),
                                platform::config_folder() / "ql_ktx" / std::string(project::kRecentProjectsFile)});
    DialogPrompts prompts;
    BuilderWindow window(model, prompts);
    window.set_media(&media);
    wire_features(window);
    window.show();
    if (project) window.open_project_file(*project);
    return app.exec();
}

}  // namespace tour::builder
