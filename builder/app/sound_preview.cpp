/*
 * Plays a clicked sound file by sending the commands sound_preview_commands builds to the media
 * control, one after another. A failed command other than the stop-all and close-all ones makes
 * the result false, but the remaining commands are still sent.
 */
#include "builder/app/sound_preview.h"

#include <QListWidget>

#include "builder/app/builder_window.h"
#include "builder/editing/media_kinds.h"
#include "platform/media/media_control.h"

namespace tour::builder {

bool PlaySoundPreview(platform::MediaControl& media, const std::filesystem::path& file, int volume) {
    bool played = true;
    for (const std::string& command : sound_preview_commands(file, volume)) {
        const platform::MediaResult result = media.send(command);
        // Stopping and closing with nothing open is no failure.
        if (!result.done() && command != kStopAll && command != kCloseAll) played = false;
    }
    return played;
}

void wire_sound_preview(BuilderWindow& window) {
    QObject::connect(window.controls().soundList, &QListWidget::itemClicked, &window, [&window](QListWidgetItem* item) {
        platform::MediaControl* media = window.media();
        // With no media control, or no item, the click does nothing.
        if (!media || !item) return;
        const BuilderModel& model = window.model();
        PlaySoundPreview(*media, model.sound_folder() / item->text().toStdString(), model.project().volume);
    });
}

}  // namespace tour::builder
