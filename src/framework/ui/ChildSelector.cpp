/*
 * Switches children on and off by index. ShowAll and HideAll leave SelectedIndex at its last
 * value.
 */
#include "framework/ui/ChildSelector.h"

namespace Nuvio {

// An index no child has, such as -1, hides them all and is still stored.
void ChildSelector::Select(int index) {
    for (size_t i = 0; i < ChildCount(); ++i) Child(i)->SetActive(static_cast<int>(i) == index);
    SelectedIndex = index;
}

void ChildSelector::ShowAll() {
    for (size_t i = 0; i < ChildCount(); ++i) Child(i)->SetActive(true);
}

void ChildSelector::HideAll() {
    for (size_t i = 0; i < ChildCount(); ++i) Child(i)->SetActive(false);
}

} // namespace Nuvio
