// The widget names each window's code looks up in its layout. A window class lists them beside
// its code as
//     static constexpr std::string_view LayoutWidgets[] = {"StartButton", "textVersiont"};
// and registering the class (UIManager::RegisterWindow<T>) records the list here, so the content
// check can hold every layout under UI/BaseUI/ to what its window needs before a player meets a
// window without its buttons. Names inside row templates count too.
#pragma once
#include <map>
#include <string>
#include <vector>

namespace Nuvio {

class WindowLayoutNeeds {
public:
    static void Declare(const std::string& window, std::vector<std::string> widgets);
    // Drops a window's declaration (tests that declare a window of their own).
    static void Forget(const std::string& window);
    // Window class name -> the widget names its layout must hold, in declaration order.
    static const std::map<std::string, std::vector<std::string>>& All();

private:
    static std::map<std::string, std::vector<std::string>>& Needs();
};

} // namespace Nuvio
