/*
 * Switches a tab button between its two looks and runs the point stores through one shared panel.
 * A click only reports its category to the callback; the window decides and then calls
 * SetSelected, so a refused click changes no button. The point-store modules keep no goods
 * themselves: they pass their store kind to the panel, where the last Open or Close wins.
 */
#include "store/ui/mall/store_ui_category_module.h"

#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "store/ui/mall/store_ui_common_category_shared_store_panel.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {
void ShowTabPart(const engine::ObjectRef<engine::GameObject>& go, bool value) {
  if (engine::GameObject* g = go.Get()) g->SetActive(value);
}
}  // namespace

StoreUITabButton::StoreUITabButton(engine::GameObject* _parentGO, eStoreCategoryType _categoryType,
                                   std::function<void(eStoreCategoryType)> _onClicked)
    : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  CategoryType = _categoryType;
  nameLabel = EngineExtends::FindChildWithPath(_parentGO, "NameLabel");
  selectedSprite = EngineExtends::FindChildWithPath(_parentGO, "SelectedSprite");
  nameNoSelectedLabel = EngineExtends::FindChildWithPath(_parentGO, "NameNoSelectedLabel");
  noSelectedSprite = EngineExtends::FindChildWithPath(_parentGO, "NoSelectedSprite");
  if (engine::UIButton* button = _parentGO->GetComponent<engine::UIButton>()) {
    // The click keeps its own copies of the category and the callback instead of this, so it does
    // not depend on the StoreUITabButton object.
    UILogicToolMgr::Instance().SetButtonEvent(button, [type = _categoryType, onClicked = std::move(_onClicked)] {
      if (onClicked) onClicked(type);
    });
  }
}

void StoreUITabButton::SetSelected(bool _value) {
  ShowTabPart(nameLabel, _value);
  ShowTabPart(selectedSprite, _value);
  ShowTabPart(nameNoSelectedLabel, !_value);
  ShowTabPart(noSelectedSprite, !_value);
}

// Read back from the sprite, since no flag is kept: without that sprite the answer is false even
// after SetSelected(true).
bool StoreUITabButton::IsSelected() const {
  const engine::GameObject* g = selectedSprite.Get();
  return g != nullptr && g->activeSelf();
}

StoreUICommonCategoryModule::StoreUICommonCategoryModule(eStoreCategoryType _categoryType,
                                                         StoreUICommonCategorySharedStorePanel* _sharedStorePanel,
                                                         eCommonStoreDef _commonStoreDef)
    : StoreUICategoryModule(_categoryType), sharedStorePanel(_sharedStorePanel), commonStoreDef(_commonStoreDef) {}

void StoreUICommonCategoryModule::Open() {
  if (sharedStorePanel != nullptr) sharedStorePanel->Show(commonStoreDef);
}

// Hides the panel whichever point store it is showing, so the old module must close before the
// next one opens.
void StoreUICommonCategoryModule::Close() {
  if (sharedStorePanel != nullptr) sharedStorePanel->Clear();
}

void StoreUICommonCategoryModule::Clear() {
  if (sharedStorePanel != nullptr) sharedStorePanel->Clear();
}

// The guild token returned here is also what makes the window check guild membership. A store kind
// not listed falls back to the same token as the base class.
eFunctionTokenType StoreUICommonCategoryModule::GetFunctokenType() const {
  switch (commonStoreDef) {
    case eCommonStoreDef::eCSD_Arena: return eFunctionTokenType::eFTT_ArenaLeague;
    case eCommonStoreDef::eCSD_PvpLeague: return eFunctionTokenType::eFTT_PvpLeague;
    case eCommonStoreDef::eCSD_CrossLeague: return eFunctionTokenType::eFTT_CrossServPvp;
    case eCommonStoreDef::eCSD_Consortia: return eFunctionTokenType::eFTT_Consortia;
    case eCommonStoreDef::eCSD_LotteryStore: return eFunctionTokenType::eFTT_LotteryEgg;
    default: return eFunctionTokenType::eFTT_Store;
  }
}
