#pragma once
// Whether the double-drop activity doubles NPC drops now: its entry in the server's activity list
// is open and its factor (param1) is above 1. A closed entry marks nothing, so a finished event
// no longer shows its mark on the fight entries. A plain singleton on the main thread.
#include "core/loop/singleton.h"

class DoubleDropMgr : public Singleton<DoubleDropMgr> {
 public:
  bool IsDoubleNpcDrop() const;
};
