// One recorded input as a line of text, and back: "FRAME KIND ...", for example
//   "120 down 0 355.5 640.25", "121 key Confirm", "300 choice click StartButton", "9 back".
// Numbers are written so they read back to the very same float. Reading refuses anything else
// (an unknown kind, a missing or extra number, a frame below zero) with the reason.
#pragma once
#include <optional>
#include <string>

#include "engine/Input.h"

namespace Engine {

class InputRecordText {
public:
    static std::string Write(const InputRecord& record);
    static std::optional<InputRecord> Read(const std::string& line, std::string& error);
};

} // namespace Engine
