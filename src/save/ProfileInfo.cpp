#include "save/ProfileInfo.h"

namespace Korvane {

std::string ProfileInfo::FileNumber() const {
    return createdOrder != 0 ? std::to_string(createdOrder) : std::to_string(createdDate);
}

std::string ProfileInfo::GetPlayDataFileName() const { return "GamePlay_" + FileNumber(); }
std::string ProfileInfo::GetBattleDataFileName() const { return "BattleSave_" + FileNumber(); }

const Engine::FieldList<ProfileInfo>& ProfileInfo::Fields() {
    static const auto list = Engine::FieldList<ProfileInfo>()
                                 .Add("createdOrder", &ProfileInfo::createdOrder)
                                 .Add("playDate", &ProfileInfo::playDate)
                                 .Add("spotProgress", &ProfileInfo::spotProgress)
                                 .Add("lastPlayDate", &ProfileInfo::lastPlayDate)
                                 .Add("createdDate", &ProfileInfo::createdDate);
    return list;
}

} // namespace Korvane
