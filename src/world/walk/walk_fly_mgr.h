#pragma once
// Flying to a far scene instead of walking there, for a quest or to the egg place: the check
// that a fly is allowed and the fly request, after a yes/no box when a text is given. The
// server answers with the scene change that carries the player. Main thread only.
#include <cstdint>
#include <functional>
#include <string>

#include "core/loop/singleton.h"

class WalkFlyMgr : public Singleton<WalkFlyMgr> {
 public:
  static constexpr std::uint32_t kFlyQuest = 1;
  static constexpr std::uint32_t kFlyEgg = 2;
  static constexpr std::uint32_t kEggSceneId = 302;

  bool IsCanFly(std::uint32_t _flyType, std::uint32_t _param1, std::uint32_t _param2, std::uint32_t _param3);
  // False when the fly is not allowed; otherwise true, sending at once for an empty text or
  // once the player says yes.
  bool WalkFly(const std::string& _text, std::uint32_t _flyType, std::uint32_t _param1, std::uint32_t _param2,
               std::uint32_t _param3);

  // MapMgr.IsOpen of a world-map row's id; unset, the row's own `IsOpen` decides.
  std::function<bool(std::uint32_t)> isMapOpen;
};
