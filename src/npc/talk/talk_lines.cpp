/*
 * Steps through a talk's lines by an index that ShowNext advances and Rewind resets, and holds the
 * end action until RunFinish uses it up.
 */
#include "npc/talk/talk_lines.h"

#include "engine/ui/ui_typewriter.h"
#include "engine/ui/ui_widget.h"
#include "npc/talk/npc_talk_content_tool.h"
#include "ui/ui_framework_hooks.h"
#include "world/objects/scene_object.h"
#include "world/walk/walk_hosts.h"

TalkLines::TalkLines(std::vector<std::string> _lines, std::function<void()> _onFinished)
    : lines(std::move(_lines)), onFinished(std::move(_onFinished)) {}

void TalkLines::ShowNext(engine::TypewriterEffect* _typeWriter, engine::UILabel* _label, std::function<void()> _onTyped) {
  if (IsFinished()) return;
  if (index == 0) {
    const auto& hooks = UIFrameworkHooks::Instance();
    if (hooks.playSFX) hooks.playSFX("SFX_SELECT");
  }
  const std::string line = NpcTalkContentTool::TalkContentFilter(lines[index]);
  if (_typeWriter != nullptr) {
    // Reset and given its callback before the label gets the new text, so typing starts from the
    // first character with this line's callback in place.
    _typeWriter->ResetToBeginning();
    _typeWriter->SetOnFinished([typed = std::move(_onTyped)] {
      if (typed) typed();
    });
  }
  if (_label != nullptr) _label->SetText(line);
  ++index;
}

void TalkLines::RunFinish() {
  // Taken out of the member before it runs, so an action that calls back into RunFinish finds
  // nothing. The explicit null matters because a moved-from std::function has an unspecified
  // state.
  std::function<void()> action = std::move(onFinished);
  onFinished = nullptr;
  if (action) action();
}

bool TalkLines::TurnPlayerTo(engine::Vector3 _place, engine::Vector3& _playerPosition) {
  SceneObject* player = WalkHosts::Instance().GetPlayerObject();
  if (player == nullptr) return false;
  _playerPosition = player->GetPosition();
  player->FaceTo(_place);
  return true;
}

void TalkLines::Clear() {
  lines.clear();
  onFinished = nullptr;
}
