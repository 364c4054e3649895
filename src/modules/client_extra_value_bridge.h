#pragma once
// What hot-loaded code calls to add extra values to every pet: client.PetExtraValueMgr.
// RegAddValueEvent(kind, type name), UnRegAddValueEvent(kind, type name), RegAttrSystemEvent(key,
// type name) and UnRegAttrSystemEvent(key). A type name makes one script object through the
// bridge's adaptor, kept until it is unregistered; a new script domain drops every handler the
// old one registered. Main thread only.
namespace engine::script {
class ScriptDomain;
}

// Registers the four natives on every new script domain (once per run).
void InstallExtraValueBridge();
// The natives on one domain (what a new domain gets).
void RegisterExtraValueNatives(engine::script::ScriptDomain& _domain);
