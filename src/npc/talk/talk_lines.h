#pragma once
// The lines of one talk, shown one at a time on a typewriter label, and the action that ends the
// talk, run at most once. Shared by the world's NPC talk box and the rune tower's. Main thread only.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class TypewriterEffect;
class UILabel;
}  // namespace engine

class TalkLines {
 public:
  TalkLines(std::vector<std::string> _lines, std::function<void()> _onFinished);

  bool IsFinished() const { return index >= lines.size(); }
  std::size_t GetIndex() const { return index; }
  const std::vector<std::string>& GetLines() const { return lines; }

  // Prints the next line, its placeholders filled, through the typewriter (the first line of a
  // talk plays the select sound); `_onTyped` runs once the typewriter has printed it. Only while
  // lines are left.
  void ShowNext(engine::TypewriterEffect* _typeWriter, engine::UILabel* _label, std::function<void()> _onTyped);
  void Rewind() { index = 0; }
  // The end action; a second call (a second tap, a screen's own finish after a handler's) runs
  // nothing.
  void RunFinish();
  // Forgets the lines and the end action.
  void Clear();

  // The speaker (anything with GetPosition and FaceTo) and the player turn to each other, as a
  // talk's first line starts; nothing without a player.
  template <class Speaker>
  static void FaceEachOther(Speaker& _speaker) {
    engine::Vector3 player;
    if (TurnPlayerTo(_speaker.GetPosition(), player)) _speaker.FaceTo(player);
  }

 private:
  // The player turned to the place; false without a player.
  static bool TurnPlayerTo(engine::Vector3 _place, engine::Vector3& _playerPosition);

  std::size_t index = 0;
  std::vector<std::string> lines;
  std::function<void()> onFinished;
};
