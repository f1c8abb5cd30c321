// Adds the framework's controls (ButtonEx, TabButton, ChildSelector, NoDrawGraphic) to the
// widget kinds that layouts may name.
#pragma once

namespace Nuvio {

class UIWidgetKinds {
public:
    static void Register();
};

} // namespace Nuvio
