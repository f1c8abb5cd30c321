// The unqualified class name of a type ("Nuvio::PopupUI" -> "PopupUI"), used for window layouts,
// singleton object names and messages.
#pragma once
#include <cxxabi.h>
#include <cstdlib>
#include <string>
#include <typeinfo>

namespace Engine {

inline std::string UnqualifiedName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : type.name();
    std::free(demangled);
    if (auto lt = name.find('<'); lt != std::string::npos) name.erase(lt); // drop template arguments
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

template <typename T>
const std::string& TypeName() {
    static const std::string name = UnqualifiedName(typeid(T));
    return name;
}

} // namespace Engine
