#pragma once
// A developer's route recorder: while switched on it records the local player's position (on
// request, and at the switching on and off) as "x,y,z" points apart by ";", each number rounded
// to two decimals, halves to even; switching it off puts the route on the system clipboard and
// starts a new one. The play driver's route command is the one that makes it. Lives with its node.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

class PlayerRobotNavigate : public engine::Behaviour {
 public:
  PlayerRobotNavigate() = default;
  PlayerRobotNavigate(const PlayerRobotNavigate&) = default;

  bool isNavigateEnable = false;
  float distanceRecord = 10.0f;
  bool addPoint = false;

  // Records the player's position; with the check, only beyond distanceRecord of the last point.
  void AddPosition(bool _checkDistance);
  void open() { AddPosition(false); }
  void close();

  const std::string& GetRoute() const { return sBuilder; }

 protected:
  void Update() override;

 private:
  bool lastStateIsEnable = false;
  engine::Vector3 lastPos;
  std::string sBuilder;
};
