#pragma once
// The rune screens and pieces the bag-rune panel opens that belong to the rune subsystem's own
// screens: reinforcement (RuneReinforceUI.ShowUI), the new conversion (RuneConvertNewUI.Show),
// the conversion screen (RuneConvertUI) and a panel's lock and discard buttons
// (RuneOperatorButtonGroup.Refresh), and the rune detail pop-up a long press on a rune shows
// (RunePressUI: the rune, the place in the UI root's space, the pressed item's width) until the
// release hides it. An empty slot opens nothing. Main thread only.
#include <cstdint>
#include <functional>

#include "core/loop/singleton.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
}
namespace pb {
class MsgRuneDataInfo;
class MsgRunePosInfo;
}  // namespace pb

class RuneScreenHosts : public Singleton<RuneScreenHosts> {
 public:
  // (group id, bag index, rune)
  std::function<void(std::uint64_t, std::uint32_t, const pb::MsgRuneDataInfo&)> showReinforce;
  // (rune, its place)
  std::function<void(const pb::MsgRuneDataInfo&, const pb::MsgRunePosInfo&)> showConvertNew;
  std::function<void()> showConvert;
  // (the panel's object, group id, bag index, rune)
  std::function<void(engine::GameObject*, std::uint64_t, std::uint32_t, const pb::MsgRuneDataInfo&)> refreshOperatorButtons;
  std::function<void(const pb::MsgRuneDataInfo&, engine::Vector3, float)> showRunePress;
  std::function<void()> hideRunePress;
};
