// The sound preview of the builder window: a click on a file of the sound
// folder list plays it through the program's media control, opened as the
// device its ending names under the alias "MP3" (an MP3 at the project's
// volume). Whatever played before stops first; "Stop" ends it.
#pragma once
#include <filesystem>

namespace tour::platform {
class MediaControl;
}

namespace tour::builder {

class BuilderWindow;

// Plays `file` at `volume` (0..1000); false when the media control refused
// it (a file that is no sound, or no sound output).
bool PlaySoundPreview(platform::MediaControl& media, const std::filesystem::path& file, int volume);

void wire_sound_preview(BuilderWindow& window);

}  // namespace tour::builder
