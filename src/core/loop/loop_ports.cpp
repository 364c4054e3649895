/*
 * Creates the single LoopPorts on first use and records a cleanup that deletes it and nulls the
 * pointer, so a later Get builds a fresh, empty one.
 */
#include "core/loop/loop_ports.h"

#include "engine/core/instance_registry.h"

namespace {
LoopPorts*& PortsPtr() {
  static LoopPorts* ports = nullptr;
  return ports;
}
}  // namespace

LoopPorts& LoopPorts::Get() {
  LoopPorts*& ports = PortsPtr();
  if (ports == nullptr) {
    ports = new LoopPorts();
    engine::InstanceRegistry::Record([] {
      delete PortsPtr();
      PortsPtr() = nullptr;
    });
  }
  return *ports;
}
