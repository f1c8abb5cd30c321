/*
 * Each answer is asked of the shared game services at the moment of the call; nothing is kept
 * here.
 */
#include "shell/GameServiceStatus.h"

#include "engine/services/GameServices.h"

namespace Korvane {

bool GameServiceStatus::IsAvailable() const { return Engine::GameServices::Instance().IsAvailable(); }
bool GameServiceStatus::IsSignedIn() const { return Engine::GameServices::Instance().IsSignedIn(); }

} // namespace Korvane
