#pragma once
// Readable class names of runtime types, for code that tells classes apart by name.
#include <string>
#include <typeinfo>

std::string DemangledTypeName(const std::type_info& type);
