/*
 * Turns a ladder place into a grade and puts grade pictures, grade names and places on widgets.
 * GetArenaGrade gets its row id from GetArenaGradeId and then reads that row, so both depend on
 * the loaded grade table and its MaxID. The widget setters keep no state and return at once on a
 * null widget.
 */
#include "pvp/arena/arena_tool.h"

#include <array>

#include "config/tables/pvp_grade_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/composite_format.h"
#include "engine/ui/ui_widget.h"
#include "pvp/arena/arena_mgr.h"

namespace {

constexpr std::uint32_t kGradeWithoutRow = 7;

struct GradeSize {
  std::int32_t width;
  std::int32_t height;
};
// The natural sizes of the grade pictures 1 to 7.
constexpr std::array<GradeSize, 7> kGradeSizes = {{{187, 188}, {184, 188}, {206, 207}, {180, 222}, {190, 246}, {231, 216}, {209, 224}}};

}  // namespace

std::uint32_t ArenaTool::GetArenaGradeId(std::uint32_t, std::uint32_t _rankIndex) {
  return ArenaGradeIdOfPlace(ArenaGradeConfigMgr::Instance().config, _rankIndex, ArenaGradeConfig::MaxID);
}

std::uint32_t ArenaTool::GetArenaGrade(std::uint32_t _arenaPoint, std::uint32_t _rankIndex) {
  const ArenaGradeConfig* row = ArenaGradeConfigMgr::Instance().GetConfig(GetArenaGradeId(_arenaPoint, _rankIndex));
  return row != nullptr ? row->Grade : kGradeWithoutRow;
}

void ArenaTool::SetGradeSprite(engine::UISprite* _sprite, std::uint32_t _grade, bool _resize) {
  if (_sprite == nullptr) return;
  _sprite->spriteName = StringFormat("Arena_GradeRank{0}", _grade);
  // The name is already set here, so grade 0 or 8 still changes the picture's name and only leaves
  // the size alone.
  if (!_resize || _grade < 1 || _grade > kGradeSizes.size()) return;
  // Grades count from 1 and the array from 0: grade 4 reads entry 3, 180 by 222.
  const GradeSize& size = kGradeSizes[_grade - 1];
  _sprite->SetDimensions(size.width, size.height);
}

void ArenaTool::SetGradeNameSprite(engine::UISprite* _sprite, std::uint32_t _grade) {
  if (_sprite == nullptr) return;
  _sprite->spriteName = StringFormat("Arena_GradeRankName{0}", _grade);
  _sprite->MakePixelPerfect();
}

void ArenaTool::SetRankIndex(engine::UILabel* _label, std::uint32_t _rankIndex) {
  if (_label == nullptr) return;
  if (ArenaMgr::Instance().GetRankIndex() == 0) {
    _label->SetText(MsgCfgTool::GetMsgCfgFormat("PlayerNoInRank"));
    return;
  }
  _label->SetText(std::to_string(_rankIndex));
}
