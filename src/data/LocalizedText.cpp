/*
 * Looks the key up anew on each call, storing no translation.
 */
#include "data/LocalizedText.h"

#include "engine/ui/Localization.h"

namespace Korvane {

std::string LocalizedText::Text() const { return Engine::Localization::Get(_key); }

} // namespace Korvane
