/*
 * Registers itself as a parameter provider and answers each parameter by asking the callbacks in
 * sources, with a fallback where the game layer has no answer. Plain lookups go straight to
 * Engine::Localization. The provider list holds a raw pointer to this object, so every way out has
 * to remove it.
 */
#include "framework/localization/KorvaneLocalization.h"

namespace Nuvio {
namespace {

// Treats an unset callback like one that answers nullopt; calling an empty std::function would
// throw.
template <typename T>
std::optional<T> Ask(const std::function<std::optional<T>()>& source) {
    return source ? source() : std::nullopt;
}

} // namespace

KorvaneLocalization::KorvaneLocalization() : StaticInstance<KorvaneLocalization>("KorvaneLocalization") {
    OnEnable();
}

KorvaneLocalization::~KorvaneLocalization() { Engine::Localization::RemoveParameterProvider(this); }

void KorvaneLocalization::OnEnable() {
    Engine::Localization::AddParameterProvider(this);
    // Comes after the registration, so texts refreshed here can already ask this provider for
    // their parameters.
    Engine::Localization::LocalizeAll();
}

void KorvaneLocalization::OnDisable() { Engine::Localization::RemoveParameterProvider(this); }

std::string KorvaneLocalization::GetLocalizationString(std::string_view localKey) const {
    return Engine::Localization::Get(localKey);
}

std::string KorvaneLocalization::GetLocalizationStringFormat(std::string_view localKey,
                                                             const std::vector<Engine::FormatArg>& args) const {
    return Engine::TextFormat::Format(Engine::Localization::Get(localKey), args);
}

std::optional<std::string> KorvaneLocalization::GetParameterValue(std::string_view Param) {
    if (Param == "예약 키워드") return std::string("예약어");
    if (Param == "PlayerName") return Ask(sources.lastPlayedProfileName).value_or(std::string());
    if (Param == "SpotName") {
        // A running battle wins over the play data; with neither, the parameter's own name is
        // returned.
        if (auto key = Ask(sources.battleSpotNameKey)) return Engine::Localization::GetRaw(*key);
        if (auto key = Ask(sources.playSpotNameKey)) return Engine::Localization::GetRaw(*key);
        return std::string(Param);
    }
    if (Param == "PlayDate") {
        auto date = Ask(sources.playDate);
        return date ? std::to_string(*date) : std::string("0");
    }
    if (Param == "CurrentRoomNumber") {
        auto room = Ask(sources.battleRoomNumber);
        return room ? std::to_string(*room) : std::string("0");
    }
    return Engine::Localization::GetRaw(Param);
}

} // namespace Nuvio
