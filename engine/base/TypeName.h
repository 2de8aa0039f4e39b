#pragma once

#include <string>
#include <typeinfo>

/// The class name as written in the source, without namespaces or enclosing classes.
std::string TypeName(const std::type_info& type);
