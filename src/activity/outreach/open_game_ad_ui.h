#pragma once
// The opening advertisement window: five fixed page layouts, one shown at a time for a page
// record whose layout number it names; the page's button (when the record shows it) closes the
// window and jumps to the page's target by type. Opened with no page given, it takes the
// manager's next page, so each opening shows the next pushed page. The manager hands it to the
// main-scene open queue page by page after entering the world. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "proto/open_serv.pb.h"
#include "ui/base_ui.h"

namespace engine {
class GameObject;
class UIButton;
}  // namespace engine

class OpenGameADUI;

class OpenGameADContainer {
 public:
  OpenGameADContainer(OpenGameADUI& _ui, engine::GameObject* _parentGO, std::uint32_t _index);

  void Refresh(const pb::MsgOpenGameADInfo* _info);
  void SetVisible(bool _visible);
  bool IsVisible() const;
  std::uint32_t GetIndex() const { return index; }
  const pb::MsgOpenGameADInfo* GetInfo() const { return msgADInfo ? &*msgADInfo : nullptr; }
  void onOpenFuncClicked();

 private:
  bool preHandle() const { return false; }
  void actualHandle(const pb::MsgOpenGameADInfo& _info) const;

  OpenGameADUI& ui;
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UIButton> openFuncButton;
  std::optional<pb::MsgOpenGameADInfo> msgADInfo;
  std::uint32_t index = 0;
};

class OpenGameADUI : public TBaseUI<OpenGameADUI> {
 public:
  static constexpr std::uint32_t kPageCount = 5;

  void OnInitUICtrl() override;
  void OnPreOpen() override;

  // Shows the page in the layout its record names; a record naming no layout leaves the window
  // closed.
  void ShowUI(const pb::MsgOpenGameADInfo* _info);
  // Takes the manager's next page that has a layout and hands the window with it to the
  // main-scene open queue; false when no such page is left.
  bool QueueNextPage();
  // The layout shown, or none.
  const OpenGameADContainer* GetShownPage() const;

 private:
  bool showPage(const pb::MsgOpenGameADInfo& _info);

  std::vector<std::unique_ptr<OpenGameADContainer>> openAdPageContainerList;
  bool pageGiven = false;
};
