#include "builder/app/builder_app.h"

#include <QApplication>

#include "builder/app/builder_prompts.h"
#include "builder/app/builder_window.h"
#include "builder/app/feature_hooks.h"
#include "builder/app/interface_sounds.h"
#include "platform/sound_clip.h"
#include "platform/user_folders.h"
#include "project/recent_projects.h"

namespace tour::builder {

int run_builder_window(int argc, char** argv, const std::optional<std::filesystem::path>& project) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ql_ktx"));
    QApplication::setApplicationDisplayName(QStringLiteral("QL_KTX"));
    QApplication::setDesktopFileName(QStringLiteral("ql_ktx"));

    // Interface sounds play one at a time, from memory, without waiting.
    // The sound output opens with the first sound, so a builder whose
    // sounds stay off never touches it.
    std::optional<platform::SoundClip> clip;
    InterfaceSounds sounds(WavePlayer{[&clip](std::span<const std::uint8_t> wave) {
                                          if (!clip) clip.emplace();
                                          clip->play(wave);
                                      },
                                      [&clip] { clip.reset(); }});
    // The recent-project list lives with the user's settings, not in
    // whatever folder the builder happened to be started from.
    BuilderModel model(sounds, {std::filesystem::current_path(),
                                platform::config_folder() / "ql_ktx" / std::string(project::kRecentProjectsFile)});
    DialogPrompts prompts;
    BuilderWindow window(model, prompts);
    wire_features(window);
    window.show();
    if (project) window.open_project_file(*project);
    return app.exec();
}

}  // namespace tour::builder
