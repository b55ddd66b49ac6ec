/*
 * Demangles a type's name and cuts the namespaces off its front, falling back to the raw name if
 * demangling fails.
 */
#include "Engine/Core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Engine {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                          &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    std::string::size_type template_ = name.find('<');
    // Only the part before '<' is searched: "Engine::Event<Engine::Scene>" gives
    // "Event<Engine::Scene>", not "Scene>".
    std::string head = name.substr(0, template_);
    std::string::size_type colon = head.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

} // namespace Engine
