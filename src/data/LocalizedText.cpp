#include "data/LocalizedText.h"

namespace Korvane {

LocalizedText::Resolver& LocalizedText::CurrentResolver() {
    static Resolver resolver;
    return resolver;
}

std::string LocalizedText::Text() const {
    const Resolver& resolver = CurrentResolver();
    return resolver ? resolver(_key) : _key;
}

void LocalizedText::SetResolver(Resolver resolver) { CurrentResolver() = std::move(resolver); }

} // namespace Korvane
