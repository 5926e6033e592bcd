// What the installer stub does, from its own file to the final message:
// find the screen saver behind the marker, install it (asking before it
// replaces one), play the stub's sound, register the screen saver and say
// how it went. The window and the command line differ only in how they
// ask and tell (StubUi).
#pragma once
#include <filesystem>
#include <string>

namespace tour::saverpack {

// The stub's message boxes carry the maker's name as title; errors "error".
inline constexpr const char* kStubTitle = "Velmora";
inline constexpr const char* kStubErrorTitle = "error";

class StubUi {
public:
    enum class Kind { Information, Error };
    virtual ~StubUi() = default;
    virtual void tell(Kind kind, const std::string& text) = 0;
    // "Repalce existing copy ?": true for Yes.
    virtual bool ask_replace() = 0;
    // Starts the stub's sound without waiting for it.
    virtual void play_sound() = 0;
};

struct StubPlaces {
    std::filesystem::path setup_program;  // the stub's own file
    std::filesystem::path folder;         // where the screen saver goes
    std::filesystem::path settings;       // the screen-saver daemon's settings file
};

enum class StubOutcome { kInstalled, kRefused, kNoSaver, kFailed };

StubOutcome run_stub(const StubPlaces& places, StubUi& ui);

}  // namespace tour::saverpack
