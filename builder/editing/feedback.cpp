/*
 * Builds the warning and error boxes with their shared captions, and maps each interface sound cue
 * to the name of the resource that holds its wave.
 */
#include "builder/editing/feedback.h"

#include "builder/editing/texts.h"

namespace tour::builder {

Message warning_message(std::string text) {
    return {MessageIcon::Warning, std::move(text), std::string(texts::kWarning)};
}

Message error_message(std::string text) { return {MessageIcon::Error, std::move(text), std::string(texts::kError)}; }

std::string_view cue_resource(Cue cue) {
    switch (cue) {
        case Cue::Name: return "NAME";
        case Cue::Mouse: return "MOUSE";
        case Cue::Delete: return "DELETE";
        case Cue::Tick: return "TICK";
        case Cue::Tick2: return "TICK2";
        case Cue::Config: return "CONFIG";
        case Cue::Combo: return "COMBO";
        // Cue::Ok leaves the switch, as does any value outside the enum, so both get the
        // mixed-case name "Ok" below.
        case Cue::Ok: break;
    }
    return "Ok";
}

}  // namespace tour::builder
