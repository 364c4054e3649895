/*
 * Holds the part of the event bus that does not depend on argument types: the two shared stores,
 * the clean-up between phases and the building of the error texts. The templates in the header
 * fetch the table through eventTable() on each call and come here to throw when a signature does
 * not fit. Names marked as permanent sit in a separate list that only Cleanup() consults.
 */
#include "core/services/messenger.h"
#include "core/util/hotfix_hook.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/instance_registry.h"

Messenger::Table& Messenger::eventTable() {
  static Table* table = nullptr;
  if (table == nullptr) [[unlikely]] {
    table = new Table();
    // The recorded callback frees the table and also nulls the pointer, so a later call builds a
    // new empty table and records itself again instead of returning freed memory.
    engine::InstanceRegistry::Record([] {
      delete table;
      table = nullptr;
    });
  }
  return *table;
}

std::vector<std::string>& Messenger::permanentMessages() {
  static std::vector<std::string>* names = nullptr;
  if (names == nullptr) [[unlikely]] {
    names = new std::vector<std::string>();
    engine::InstanceRegistry::Record([] {
      delete names;
      names = nullptr;
    });
  }
  return *names;
}

bool Messenger::HasListeners(std::string_view eventType) {
  HOTFIX_STATIC_RET(Messenger, HasListeners, eventType);
  const Table& table = eventTable();
  return table.find(eventType) != table.end();
}

void Messenger::MarkAsPermanent(std::string_view eventType) {
  HOTFIX_STATIC_VOID(Messenger, MarkAsPermanent, eventType);
  // The name needs no listeners yet, and marking it twice only stores it twice, which changes
  // nothing for the search in Cleanup().
  permanentMessages().emplace_back(eventType);
}

void Messenger::Cleanup() {
  HOTFIX_STATIC_VOID(Messenger, Cleanup);
  Table& table = eventTable();
  const std::vector<std::string>& permanent = permanentMessages();
  // Names are copied out first because erasing from the table inside the range-for would
  // invalidate the iterator the loop stands on.
  std::vector<std::string> doomed;
  for (const auto& [name, listeners] : table) {
    if (std::find(permanent.begin(), permanent.end(), name) == permanent.end()) doomed.push_back(name);
  }
  for (const std::string& name : doomed) table.erase(name);
}

void Messenger::ThrowAddMismatch(std::string_view eventType, const ListenersBase& held, const std::string& offered) {
  throw ListenerException(fmt::format(
      "Attempting to add listener with inconsistent signature for event type {}. Current listeners have type {} and "
      "listener being added has type {}",
      eventType, held.typeName, offered));
}

void Messenger::ThrowRemoveNull(std::string_view eventType) {
  throw ListenerException(
      fmt::format("Attempting to remove listener with for event type \"{}\" but current listener is null.", eventType));
}

void Messenger::ThrowRemoveMismatch(std::string_view eventType, const ListenersBase& held, const std::string& offered) {
  throw ListenerException(fmt::format(
      "Attempting to remove listener with inconsistent signature for event type {}. Current listeners have type {} "
      "and listener being removed has type {}",
      eventType, held.typeName, offered));
}

void Messenger::ThrowBroadcastMismatch(std::string_view eventType) {
  throw BroadcastException(fmt::format(
      "Broadcasting message \"{}\" but listeners have a different signature than the broadcaster.", eventType));
}
