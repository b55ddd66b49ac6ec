#pragma once
#include <string>
#include <typeinfo>

namespace Engine {

// The unqualified, readable name of a type ("MainManager" for Korvane::Managers::MainManager).
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string ShortTypeName() { return ShortTypeName(typeid(T)); }

} // namespace Engine
