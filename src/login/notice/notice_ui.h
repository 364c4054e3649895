#pragma once
// The before-login notices: titles on the left, the chosen notice's text in a scrolling panel.
// Opened by the login manager's event (closing it then continues the login road) or again from
// the login screen's notice button.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/hotfix_hook.h"
#include "engine/core/object.h"
#include "login/notice/notice_title_grid.h"
#include "net/web/tirq_php_return.h"
#include "ui/base_ui.h"

namespace engine {
class UILabel;
class UIPanel;
}  // namespace engine

class NoticeUI : public TBaseUI<NoticeUI> {
 public:
  using Action = std::function<void()>;
  using Notice = TirqPHPReturn_GameBeforeNoticeItem;

  void Init() override;
  void Release() override;
  void OnInitUICtrl() override;
  std::string ResourceName() const override;
  void OnPreOpen() override;
  void OnPreClose() override;

  bool IsHaveNoticeInfo() const;
  // The stored notices again; without any, runs the action at once.
  void ShowUI(Action _onCloseUIAction);
  void ShowUI(const std::vector<Notice>* _noticeList, bool _isOpenByEvent);

  NoticeTitleGrid* GetTitleGrid() const {
    HOTFIX_RET(NoticeUI, GetTitleGrid);
    return titleGrid.get();
  }
  engine::UILabel* GetNoticeLabel() const {
    HOTFIX_RET(NoticeUI, GetNoticeLabel);
    return noticeLabel.Get();
  }
  engine::UIPanel* GetScrollViewPanel() const {
    HOTFIX_RET(NoticeUI, GetScrollViewPanel);
    return scrollViewPanel.Get();
  }

 private:
  void OnShowNoticeAction(const std::vector<Notice>& _noticeList);
  void setNoticeLabel(const std::string& _content);

  engine::ObjectRef<engine::GameObject> commonBgWidget;
  engine::ObjectRef<engine::UIPanel> scrollViewPanel;
  engine::ObjectRef<engine::UILabel> noticeLabel;
  std::unique_ptr<NoticeTitleGrid> titleGrid;
  bool isOpenByEvent = false;
  std::optional<std::vector<Notice>> noticeList;
  Action onCloseUIAction;
  bool subscribed = false;
};
