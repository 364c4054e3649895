/*
 * Writes skills at a cursor that runs through slots 0 to 3 and wraps, initial skills first and
 * learnt ones after them, so later writes replace earlier entries. A separate step turns a chosen
 * row into a protobuf record with full PP.
 */
#include "pet/tools/skill_tool.h"

#include <algorithm>

#include "config/tables/pet_config.h"
#include "config/tables/skill_config.h"

namespace {

constexpr std::uint32_t kRing = 4;

}  // namespace

std::map<std::uint32_t, const SkillConfig*> SkillTool::GetPetCreateSkillList(const PetConfig* _petCfg, std::uint32_t _lv,
                                                                             const SkillLookup& _skill) {
  std::map<std::uint32_t, const SkillConfig*> out;
  // Bad input returns an empty map, without even the default skill.
  if (_petCfg == nullptr || !_skill || _lv == 0 || _lv > kMaxLevel) return out;
  std::uint32_t k = 0;
  const auto advance = [&k] { k = (k + 1) % kRing; };
  const std::size_t initial = std::min<std::size_t>(kRing, _petCfg->InitSkill.size());
  for (std::size_t i = 0; i < initial; ++i) {
    const std::int32_t id = _petCfg->InitSkill[i];
    // A skipped id leaves the cursor where it is, so the slots fill without gaps.
    if (id <= 0) continue;
    const SkillConfig* row = _skill(id);
    if (row == nullptr) continue;
    out[k] = row;
    advance();
  }
  const std::size_t learnt = std::min(_petCfg->LearnSkillLv.size(), _petCfg->LearnSkillId.size());
  for (std::size_t i = 0; i < learnt; ++i) {
    // Stopping at the first level that is too high relies on the learn list being in ascending
    // level order.
    if (_petCfg->LearnSkillLv[i] > static_cast<std::int32_t>(_lv)) break;
    const SkillConfig* row = _skill(_petCfg->LearnSkillId[i]);
    if (row == nullptr) continue;
    // With the only attack in slot 0 and the cursor back at 0, a status skill goes to slot 1 and
    // the attack stays.
    if (row->DamageClass == eSkillDamageClass::eSDC_Status && IsOnlyAttackSkill(out, k)) advance();
    out[k] = row;
    advance();
  }
  if (out.empty()) {
    if (const SkillConfig* row = _skill(kDefaultSkill)) out[1] = row;
  }
  return out;
}

pb::MsgPetSkillInfo SkillTool::GetMsgPetSkillInfo(const SkillConfig& _skillCfg, std::uint32_t _index) {
  pb::MsgPetSkillInfo info;
  info.set_skillindex(_index);
  info.set_skillid(static_cast<std::uint32_t>(_skillCfg.ID));
  // Clamped before the unsigned cast, since a negative PP would turn into a huge number.
  const auto pp = static_cast<std::uint32_t>(std::max(0, _skillCfg.PP));
  info.set_curentpp(pp);
  info.set_maxpp(pp);
  return info;
}

bool SkillTool::IsOnlyAttackSkill(const std::map<std::uint32_t, const SkillConfig*>& _skills, std::uint32_t _index) {
  if (!_skills.contains(_index)) return false;
  std::uint32_t attacks = 0, slot = 0;
  for (const auto& [s, row] : _skills) {
    if (row != nullptr && row->DamageClass != eSkillDamageClass::eSDC_Status) {
      ++attacks;
      slot = s;
    }
  }
  return attacks == 1 && slot == _index;
}
