/*
 * Turns the localization table into achievement rows: a key with the name prefix yields an id,
 * which is then matched against the progress the game services report.
 */
#include "shell/services/AchievementsUI.h"

#include <map>

#include "engine/services/GameServices.h"
#include "engine/ui/Localization.h"

namespace Korvane {

namespace {

constexpr std::string_view NamePrefix = "Achievement/Name_";

std::string L(const std::string& key) { return Engine::Localization::Get(key); }

} // namespace

std::vector<ServiceListUI::Row> AchievementsUI::Rows() const {
    std::map<std::string, double> earned;
    for (const auto& a : Engine::GameServices::Instance().Achievements()) earned[a.id] = a.percentCompleted;
    std::vector<Row> rows;
    // The achievements by id, from the names of their texts.
    for (const std::string& key : Engine::Localization::Keys()) {
        if (!key.starts_with(NamePrefix)) continue;
        const std::string id = key.substr(NamePrefix.size());
        const auto it = earned.find(id);
        // An id the services have not reported counts as not earned, and so does partial progress:
        // 99.5 fails the test, 100 passes.
        const bool done = it != earned.end() && it->second >= 100.0;
        rows.push_back({L(key), L("Achievement/Desc_" + id), L(done ? "Services/Earned" : "Services/NotEarned"), done});
    }
    return rows;
}

} // namespace Korvane
