/*
 * Keeps the factories in an array parallel to kSlots: the shared index ties a factory to its type
 * and container, and gives Rows the window's order whatever the order of registration.
 */
#include "activity/ui/activity_module_table.h"

#include <utility>

#include "engine/log/log.h"

ActivityModuleTable& ActivityModuleTable::Instance() {
  static ActivityModuleTable table;
  return table;
}

bool ActivityModuleTable::Register(eActivityType type, Factory factory) {
  for (std::size_t i = 0; i < kSlots.size(); ++i) {
    if (kSlots[i].type != type) continue;
    // The first factory stays in a taken slot. An empty function is refused because an empty entry
    // means "not registered" to IsRegistered and Rows.
    if (factories[i] || !factory) {
      ELOG_WARN("activity: the panel of type {} is already registered or empty", static_cast<int>(type));
      return false;
    }
    factories[i] = std::move(factory);
    return true;
  }
  ELOG_WARN("activity: the window has no place for a panel of type {}", static_cast<int>(type));
  return false;
}

bool ActivityModuleTable::IsRegistered(eActivityType type) const {
  for (std::size_t i = 0; i < kSlots.size(); ++i) {
    if (kSlots[i].type == type) return factories[i] != nullptr;
  }
  return false;
}

std::vector<ActivityModuleTable::Row> ActivityModuleTable::Rows() const {
  std::vector<Row> rows;
  for (std::size_t i = 0; i < kSlots.size(); ++i) {
    if (factories[i]) rows.push_back({kSlots[i].type, kSlots[i].container, factories[i]});
  }
  return rows;
}
