#include "framework/ui/UIWidgetKinds.h"

#include "engine/ui/LayoutLoader.h"
#include "framework/ui/ButtonEx.h"
#include "framework/ui/ChildSelector.h"
#include "framework/ui/NoDrawGraphic.h"
#include "framework/ui/TabButton.h"

namespace Nuvio {

// Ties four kind names to factories that make a new, separately owned widget on each call, so that
// LayoutLoader can build these controls; it has to run before a layout naming one is loaded.
void UIWidgetKinds::Register() {
    using Engine::LayoutLoader;
    LayoutLoader::RegisterKind("ButtonEx", [] { return std::make_unique<ButtonEx>(); });
    LayoutLoader::RegisterKind("TabButton", [] { return std::make_unique<TabButton>(); });
    LayoutLoader::RegisterKind("ChildSelector", [] { return std::make_unique<ChildSelector>(); });
    LayoutLoader::RegisterKind("NoDrawGraphic", [] { return std::make_unique<NoDrawGraphic>(); });
}

} // namespace Nuvio
