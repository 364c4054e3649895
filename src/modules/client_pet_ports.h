#pragma once
#include <string>

// The pet layer's seams filled with what the assembled client has: the bag and the currencies
// for the can-do checks, the pet models for the shared widgets, the follow pet's view, and the
// pet and radar previews.
// Installed once; a repeated call changes nothing.
void InstallPetPorts();

namespace engine {
class GameObject;
namespace script {
class ScriptDomain;
}
}  // namespace engine

// Adds the hot-loaded script component "Hot.<type>" to the object through the component
// adaptor; false (and nothing added) without a domain, without that class, or when its creation
// fails in the script.
bool AttachScriptComponent(engine::script::ScriptDomain* _domain, engine::GameObject* _go, const std::string& _type);
