/*
 * Ties one entry of the currency bar to the label and buttons under its template object and turns
 * its type into text. The constructor looks the controls up once and connects the clicks. Each
 * Refresh then asks NumberOf, which reads the currency manager or the bar's hosts and returns
 * nothing where there is no number, so that the label keeps its text. Controls are checked before
 * use, so a part the template lacks is passed over.
 */
#include "store/ui/currency_info_widget.h"

#include <string>

#include "config/tables/store_config.h"
#include "config/tables/text_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "store/currency/currency_mgr.h"
#include "store/ui/currency_bar_hosts.h"

namespace {

std::string Plain(eCurrencyType type) { return std::to_string(CurrencyMgr::Instance().GetCurrencyNumber(type)); }
// For amounts that can outgrow the label: 25,000,000,000 becomes "25B", while 9,999 stays "9999".
std::string Short(eCurrencyType type) { return MsgCfgTool::GetEnglishCurrencyValue(CurrencyMgr::Instance().GetCurrencyNumber(type)); }

// The number the widget shows; none keeps the label's text.
std::optional<std::string> NumberOf(eCurrencyUIContianerType type) {
  using T = eCurrencyUIContianerType;
  using C = eCurrencyType;
  const CurrencyBarHosts& hosts = CurrencyBarHosts::Instance();
  switch (type) {
    case T::eUICT_Power:
      if (!hosts.getPower) return std::nullopt;
      {
        const auto [cur, max] = hosts.getPower();
        return StringFormat("{0}/{1}", cur, max);
      }
    case T::eUICT_PvpTicket: {
      if (!hosts.getPvpTicket) return std::nullopt;
      // Without the row the total reads 0, so 3 tickets would show as "3/0".
      const ConstValueConfig* row = ConstValueConfigMgr::Instance().GetConfig("PvpLeagueFightNumber", false);
      return StringFormat("{0}/{1}", hosts.getPvpTicket(), row != nullptr ? row->GetUIntValue() : 0u);
    }
    case T::eUICT_Gold: return Short(C::eCT_Gold);
    case T::eUICT_Diamond: return Short(C::eCT_Diamond);
    case T::eUICT_CrossLeaguePoint: return Plain(C::eCT_CrossPvpPoint);
    case T::eUICT_ConsortiaCoin: return Plain(C::eCT_ConsortiaPoint);
    case T::eUICT_ConsortiaTechPoint: return Plain(C::eCT_ConsortiaSciTechPoint);
    case T::eUICT_ArenaStorePoint: return Plain(C::eCT_ArenaPoint);
    case T::eUICT_PvpStorePoint: return Plain(C::eCT_PvpLeaguePoint);
    case T::eUICT_FestivalPointRMB: return Plain(C::eCT_FestivalPointRMB);
    case T::eUICT_FestivalPointFree: return Plain(C::eCT_FestivalPointFree);
    case T::eUICT_LotteryStorePoint: return Plain(C::eCT_LotteryStorePoint);
    case T::eUICT_WarToken: return Plain(C::eCT_WarToken);
    case T::eUICT_Stylish: return Plain(C::eCT_Stylish);
    // Fatigue and None end here, so a refresh leaves their label as it is.
    default: return std::nullopt;
  }
}

}  // namespace

CurrencyInfoWidget::CurrencyInfoWidget(engine::GameObject* _parentGO, eCurrencyUIContianerType _type, Click _onContainer,
                                       Click _onAdd)
    : parentGO(_parentGO), containerType(_type) {
  // Without an object the references stay empty: the setters and Refresh do nothing and IsVisible
  // returns false.
  if (_parentGO == nullptr) return;
  numberLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "BgSprite/NumberLabel");
  containerButton = _parentGO->GetComponent<engine::UIButton>();
  addButton = EngineExtends::GetChildControl<engine::UIButton>(_parentGO, "AddButton");
  // The handlers keep this pointer, so the widget must stay at one address for as long as the
  // buttons can call it; the bar holds it through a unique_ptr for that. Both callbacks are called
  // unchecked and so must be set, since an empty std::function throws.
  if (containerButton) containerButton->onClick.Add([this, click = std::move(_onContainer)] { click(*this); });
  if (addButton) addButton->onClick.Add([this, click = std::move(_onAdd)] { click(*this); });
}

void CurrencyInfoWidget::Refresh() {
  if (!numberLabel) return;
  if (auto number = NumberOf(containerType)) numberLabel->SetText(std::move(*number));
}

void CurrencyInfoWidget::SetVisible(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}

bool CurrencyInfoWidget::IsVisible() const {
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr && go->activeSelf();
}

void CurrencyInfoWidget::SetAddButtonVisible(bool _visible) {
  if (engine::UIButton* b = addButton.Get()) b->gameObject()->SetActive(_visible);
}
