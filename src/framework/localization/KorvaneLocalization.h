// The game's text lookup and its text parameters ("{[PlayerName]}", "{[SpotName]}", ...). The game
// layers above tell it where the profile, play data and battle values come from.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/TextFormat.h"
#include "engine/ui/Localization.h"
#include "framework/StaticInstance.h"

namespace Nuvio {

class KorvaneLocalization : public StaticInstance<KorvaneLocalization>, public Engine::ILocalizationParamsProvider {
public:
    // Answers of the game layers; each is empty (or answers nullopt) while there is nothing to tell.
    struct GameSources {
        std::function<std::optional<std::string>()> lastPlayedProfileName; // nullopt: no profile list loaded
        std::function<std::optional<std::string>()> battleSpotNameKey;     // nullopt: no battle running
        std::function<std::optional<std::string>()> playSpotNameKey;       // nullopt: no play data
        std::function<std::optional<std::uint32_t>()> playDate;            // nullopt: no play data
        std::function<std::optional<int>()> battleRoomNumber;              // nullopt: no battle running
    };
    static inline GameSources sources;

    KorvaneLocalization();
    ~KorvaneLocalization() override;

    std::string GetLocalizationString(std::string_view localKey) const;
    std::string GetLocalizationStringFormat(std::string_view localKey, const std::vector<Engine::FormatArg>& args) const;
    template <typename... Args>
        requires(!(std::is_same_v<std::decay_t<Args>, std::vector<Engine::FormatArg>> || ...))
    std::string GetLocalizationStringFormat(std::string_view localKey, Args&&... args) const {
        return GetLocalizationStringFormat(localKey, std::vector<Engine::FormatArg>{Engine::FormatArg(args)...});
    }

    std::optional<std::string> GetParameterValue(std::string_view Param) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Nuvio
