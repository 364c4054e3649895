#pragma once
// The Lua side of the host: type definitions, marks, module loading and the lookups the native
// side asks for. Run once per domain with the `hot` library table and the host's own table.
namespace engine::script {
extern const char* const kScriptPrelude;
}
