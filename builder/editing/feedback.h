// What the builder's editing model hands back to its windows: the message
// boxes to show, and the short interface sounds it plays.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tour::builder {

// The icon (and the kind) of a message box.
enum class MessageIcon { Information, Warning, Error };

struct Message {
    MessageIcon icon = MessageIcon::Information;
    std::string text;  // line breaks as CR LF, as the boxes show them
    std::string caption;

    friend bool operator==(const Message&, const Message&) = default;
};

using Messages = std::vector<Message>;

// A box with the caption "Warning" (warning icon) or "Error" (error icon).
Message warning_message(std::string text);
Message error_message(std::string text);

// The interface sounds, each named by the resource that holds its wave.
enum class Cue {
    Name,    // save, open and compile commands
    Mouse,   // adding or changing panoramas and sounds, "<< text"
    Delete,  // delete, insert and rename commands, clear project
    Tick,    // menu option changes, folder choice, tools, exit
    Tick2,   // selecting a project panorama
    Config,  // opening the hot spot editor
    Combo,   // changing an option list; switching interface sounds on
    Ok,      // confirming in the hot spot editor
};

// "NAME", "MOUSE", "DELETE", "TICK", "TICK2", "CONFIG", "COMBO", "Ok".
std::string_view cue_resource(Cue cue);

// Plays interface sounds: asynchronously, from memory, never waiting.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void play(Cue cue) = 0;
    // Stops every sound that is playing.
    virtual void stop_all() = 0;
    // How long the cue's sound lasts, in milliseconds (0 when unknown).
    virtual int duration_ms(Cue cue) const = 0;
};

}  // namespace tour::builder
