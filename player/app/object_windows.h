// The tour window's side of opening an object: messages, the question
// before a program from outside the tour's folder, starting and running
// programs, the desktop's browser, the video player and the picture
// window. `OpenObject` decides which of them an object needs.
#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "package/tour_options.h"
#include "player/behaviour/object_opening.h"

namespace tour::player {

class ViewerWindow;

class ObjectWindows : public ObjectActions {
public:
    // The windows for `slot` of the tour shown by `window`; `picture` is
    // the slot's picture bytes (empty when it has none).
    ObjectWindows(ViewerWindow& window, const ObjectSlot& slot, std::span<const std::uint8_t> picture,
                  const package::TourOptions& options);

    void show_message(const std::string& caption, const std::string& text) override;
    bool allow_program(const std::filesystem::path& program) override;
    void stop_panorama_sound() override;
    bool start_program(const std::filesystem::path& program, const std::string& parameters,
                       const std::filesystem::path& folder) override;
    void end_player() override;
    void hide_window() override;
    bool run_program(const std::filesystem::path& program, const std::filesystem::path& folder) override;
    void restore_window() override;
    void open_web(const std::string& target, const std::string& title) override;
    void play_video(const std::filesystem::path& file) override;
    void show_picture() override;

private:
    ViewerWindow& window_;
    const ObjectSlot& slot_;
    std::span<const std::uint8_t> picture_;
    const package::TourOptions& options_;
};

}  // namespace tour::player
