#pragma once
// The notice screen's title list: one title per notice in the backend's order, one of them
// selected; choosing a title hands the notice's text to the screen.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/hotfix_hook.h"
#include "engine/core/object.h"
#include "net/web/tirq_php_return.h"
#include "ui/widgets/list_item_value.h"
#include "ui/widgets/ui_grid_template.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

class NoticeTitleGridItem : public IGridItemValue {
 public:
  // Notice types with a tag of their own.
  static constexpr std::int32_t kGameNotice = 1;
  static constexpr std::int32_t kActivityNotice = 2;
  // Item objects are named from here on, so the grid's name order is the list order.
  static constexpr std::int32_t kNameBase = 10001;

  void Init(engine::GameObject* _parentGO) override;
  void Refresh(std::int32_t _index, std::int32_t _type, const std::string& _title,
               std::function<void(std::int32_t)> _onSelectTitleAction);
  void SetSelect(bool _value);

  std::int32_t GetIndex() const {
    HOTFIX_RET(NoticeTitleGridItem, GetIndex);
    return index;
  }

 private:
  engine::ObjectRef<engine::UILabel> selectLabel;
  engine::ObjectRef<engine::UILabel> unSelectLabel;
  engine::ObjectRef<engine::UISprite> tagGameSprite;
  engine::ObjectRef<engine::UISprite> tagActivitySprite;
  std::function<void(std::int32_t)> onSelectTitleAction;
  std::int32_t index = 0;
};

class NoticeTitleGrid {
 public:
  using Notice = TirqPHPReturn_GameBeforeNoticeItem;

  explicit NoticeTitleGrid(engine::GameObject* _parentGO);

  void Refresh(const std::vector<Notice>* _noticeList, std::function<void(const std::string&)> _onSelectNotice);
  void OnSelectTitle(std::int32_t _index);

  std::int32_t GetCurIndex() const {
    HOTFIX_RET(NoticeTitleGrid, GetCurIndex);
    return curIndex;
  }
  UIGridTemplate<std::int32_t, NoticeTitleGridItem>* GetTitleGrid() const {
    HOTFIX_RET(NoticeTitleGrid, GetTitleGrid);
    return titleGrid.get();
  }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<UIGridTemplate<std::int32_t, NoticeTitleGridItem>> titleGrid;
  std::vector<Notice> noticeList;
  std::int32_t curIndex = 0;
  std::function<void(const std::string&)> onSelectNotice;
};
