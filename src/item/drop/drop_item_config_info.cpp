/*
 * Copies a drop row's values onto the drop's model and tells whether a player is near enough to
 * pick it up.
 */
#include "item/drop/drop_item_config_info.h"

#include "config/tables/drop_pick_range.h"
#include "config/tables/item_config.h"
#include "engine/core/transform.h"

void DropItemConfigInfo::Awake() { initPos = transform()->position(); }

void DropItemConfigInfo::FillDataWithCfg(const DropItemConfig* _cfg) {
  if (_cfg == nullptr) return;
  ID = _cfg->ID;
  type = _cfg->Type;
  pickRange = _cfg->PickRange;
  itemId = _cfg->ItemId;
  itemNumber = _cfg->ItemNumber;
  initPos = transform()->position();
}

bool DropItemConfigInfo::IsInPickRange(float _pickRange, engine::Vector3 _dropPos, engine::Vector3 _playerPos) {
  return IsInDropPickRange(_pickRange, _dropPos, _playerPos);
}

bool DropItemConfigInfo::IsInPickRange(engine::Vector3 _playerPos) const {
  // Measures from the model's current position, not from initPos, so a model that has moved is
  // tested where it stands.
  return IsInPickRange(pickRange, transform()->position(), _playerPos);
}
