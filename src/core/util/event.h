#pragma once
#include "engine/core/event.h"
#include "engine/core/slot_dictionary.h"

template <class... Args>
using Event = engine::Event<Args...>;

template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
using SlotDictionary = engine::SlotDictionary<K, V, Hash, Eq>;
