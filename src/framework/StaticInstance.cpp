/*
 * Keeps one destroy function per live singleton type, in order of adoption, and runs them from the
 * back.
 */
#include "framework/StaticInstance.h"

#include <algorithm>

namespace Nuvio {

std::vector<StaticInstanceRegistry::Destroyer>& StaticInstanceRegistry::List() {
    static std::vector<Destroyer> list;
    return list;
}

void StaticInstanceRegistry::Add(Destroyer d) {
    auto& list = List();
    if (std::find(list.begin(), list.end(), d) == list.end()) list.push_back(d);
}

void StaticInstanceRegistry::Remove(Destroyer d) {
    auto& list = List();
    list.erase(std::remove(list.begin(), list.end(), d), list.end());
}

void StaticInstanceRegistry::DestroyAll() {
    while (!List().empty()) {
        Destroyer d = List().back();
        d(); // removes itself from the list
        // Guarantees progress: a destroyer whose instance is already null returns early without
        // removing itself, which would loop forever.
        Remove(d);
    }
}

} // namespace Nuvio
