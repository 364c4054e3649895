#pragma once
// The template name of a login screen: the re-skinned edition ships its own under "Vask" + name.
#include <string>

#include "core/loop/loop_ports.h"

inline std::string LoginScreenName(std::string name) { return LoopPorts::IsVask() ? "Vask" + name : name; }
