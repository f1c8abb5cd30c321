/*
 * Passes each call straight to the static Localization functions and holds no state, so separate
 * instances report the same language and text size. The setters do not call LocalizeAll
 * themselves; that is a call of its own.
 */
#include "shell/LocalizationSettings.h"

#include "engine/ui/Localization.h"

namespace Korvane {

using Engine::Localization;

std::vector<std::string> LocalizationSettings::Languages() const { return Localization::Languages(); }
std::string LocalizationSettings::CurrentLanguage() const { return Localization::CurrentLanguage(); }
void LocalizationSettings::SetCurrentLanguage(const std::string& language) { Localization::SetLanguage(language); }
bool LocalizationSettings::LargeText() const { return Localization::IsLargeText(); }
void LocalizationSettings::SetLargeText(bool large) { Localization::SetLargeText(large); }
void LocalizationSettings::LocalizeAll() { Localization::LocalizeAll(); }

} // namespace Korvane
