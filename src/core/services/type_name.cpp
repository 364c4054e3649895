/*
 * Demangles a type's name through the C++ ABI, whose malloc'd result needs free, and returns the
 * raw name on failure.
 */
#include "core/services/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string DemangledTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}
