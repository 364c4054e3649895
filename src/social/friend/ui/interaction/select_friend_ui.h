#pragma once
// The dialog in which the player picks one of his friends for a caller, or types a name to search
// for. It reads the friend list and sends nothing; the callbacks stay until the next ShowUI. A
// choice closes the dialog before the caller's callback runs, so a callback may open another
// screen. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "proto/friend.pb.h"
#include "social/friend/ui/friend_row_look.h"
#include "social/friend/ui/interaction/friend_interact_panels.h"
#include "ui/base_ui.h"
#include "ui/widgets/list_item_value.h"
#include "ui/widgets/ui_grid_template.h"

namespace engine {
class UIInput;
}

enum class eSelectFriendTabType : std::int32_t { eSFTT_NONE = 0, eSFTT_Friend = 1, eSFTT_Nearby = 2 };

using SelectFriendAction = std::function<void(const pb::MsgFriendInfo&)>;

class SelectFriendGridItem : public IGridItemValue {
 public:
  void Init(engine::GameObject* _parentGO) override;
  void RefreshFriendInfo(const pb::MsgFriendInfo* _info, SelectFriendAction _onInvite);
  const pb::MsgFriendInfo& GetFriendInfo() const { return msgFriendInfo; }

 private:
  FriendRowLook look;
  FriendValueBadge badge;
  pb::MsgFriendInfo msgFriendInfo;
  SelectFriendAction onInviteButtonAction;
};

class SelectFriendUI : public TBaseUI<SelectFriendUI> {
 public:
  using Grid = UIGridTemplate<std::uint64_t, SelectFriendGridItem>;

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;
  void ShowUI(SelectFriendAction _onInvite, std::function<void(const std::string&)> _onSearch);
  void Refresh(eSelectFriendTabType _type);
  void ShowTab(eSelectFriendTabType _type);
  eSelectFriendTabType GetCurTab() const { return curTabType; }
  Grid* GetGrid() const { return grid.get(); }

 private:
  void onChoose(const pb::MsgFriendInfo& _info);
  void onSearch();

  std::map<eSelectFriendTabType, engine::ObjectRef<engine::GameObject>> tabDic;
  eSelectFriendTabType curTabType = eSelectFriendTabType::eSFTT_NONE;
  std::unique_ptr<Grid> grid;
  engine::ObjectRef<engine::UIInput> searchInput;
  engine::ObjectRef<engine::GameObject> searchContainer;
  SelectFriendAction onInviteButtonAction;
  std::function<void(const std::string&)> onSearchPlayerAction;
};
