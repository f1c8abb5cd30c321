// The plain screen shown when a window's layout cannot be read: it names the file and offers to
// quit, so a damaged install is never a backdrop without buttons. It is built in code, from no
// layout of its own (the layouts are what failed), and stays until the player quits; the back key
// does nothing else. One screen lists every layout that failed.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/BaseUI.h"

namespace Engine {
class Text;
}

namespace Nuvio {

class LayoutErrorUI : public BaseUI {
public:
    static constexpr const char* TitleKey = "System/LayoutErrorTitle";
    static constexpr const char* MessageKey = "System/LayoutError"; // {0}: the files, one a line
    static constexpr const char* QuitKey = "System/Quit";

    LayoutErrorUI();

    // Adds a layout file that could not be read ("UI/BaseUI/TitleUI.json") to the message.
    void AddFile(std::string_view file);
    const std::vector<std::string>& Files() const { return _files; }
    bool OnBackButton() override { return true; }

private:
    void Build();

    Engine::Text* _message = nullptr;
    std::vector<std::string> _files;
};

} // namespace Nuvio
