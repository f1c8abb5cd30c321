// The game's sound clips, synthesised once on first use (no audio files): button clicks,
// popup chimes and short music loops, looked up by name.
#pragma once
#include <memory>
#include <string_view>

#include "engine/AudioOutput.h"

namespace Nuvio {

class ClipLibrary {
public:
    // "Click", "PopupOpen", "Confirm", "Cancel", "BGM_Title", "BGM_Village"; nullptr (logged) otherwise.
    static std::shared_ptr<const Engine::AudioClip> Get(std::string_view name);
    static bool Has(std::string_view name);
};

} // namespace Nuvio
