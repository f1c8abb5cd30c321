// What opening a window needs: its class name (also its layout's name), where to attach it, and
// the four optional callbacks of its opening and closing. One per open window, owned by it.
#pragma once
#include <functional>
#include <string>

namespace Engine {
class Widget;
}

namespace Nuvio {

class BaseUI;

struct UIData {
    using Callback = std::function<void(BaseUI*)>;

    virtual ~UIData() = default;

    std::string assetName;
    Engine::Widget* parentPos = nullptr; // none: the UI root
    Callback callBackOpenStart;
    Callback callBackOpenEnd;
    Callback callBackCloseStart;
    Callback callBackCloseEnd;
};

} // namespace Nuvio
