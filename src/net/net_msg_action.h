#pragma once
// Message handlers and hooks take the whole received frame, header included, as a view that is
// valid for the call only (copy it to keep it). Chains run in the order of registration.
#include <cstdint>
#include <span>

#include "core/util/event.h"
#include "proto/msg_types.h"

using NetMsgData = std::span<const std::uint8_t>;
using NetMsgAction = Event<NetMsgData>;
