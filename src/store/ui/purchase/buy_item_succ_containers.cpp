/*
 * Builds and releases the model preview behind each half of the success screen. The base holds the
 * texture, the buttons and the preview; the subclasses choose the model and what the wear button
 * does. Show closes the old preview, creates the new one and then makes the container visible. An
 * id without a row differs between the two: the ride half has already dropped its preview by then,
 * the stylish half still keeps it.
 */
#include "store/ui/purchase/buy_item_succ_containers.h"

#include "config/tables/world_map_config.h"
#include "core/util/engine_extends.h"
#include "net/manager/net_mgr.h"
#include "proto/msg_types.h"
#include "proto/stylish.pb.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/actor/bike_mgr.h"
#include "world/preview/model_preview_mgr.h"

BuyItemSuccContainerBase::BuyItemSuccContainerBase(engine::GameObject* _parentGO, const char* _textureName, eModelPreviewType _type,
                                                   std::function<void()> _close)
    : parentGO(_parentGO), close(std::move(_close)), request(_type) {
  // Without a parent no button is wired and the references stay empty, which the other methods
  // test for.
  if (_parentGO == nullptr) return;
  texture = EngineExtends::GetChildControl<engine::UITexture>(_parentGO, _textureName);
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(_parentGO, "CloseButton", [this] {
    if (close) close();
  });
  // Guarded without a reply: the sound, and the button never locks.
  tools.SetButtonEvent_MsgCallbackResumeNormal(_parentGO, "WearButton", [this] { onWearButtonClicked(); }, MSG_UNKNOWN, nullptr);
}

BuyItemSuccContainerBase::~BuyItemSuccContainerBase() {
  // Covers a container that outlives the preview manager.
  if (modelPreview != nullptr && ModelPreviewMgr::HasInstance()) ModelPreviewMgr::Instance().Close(modelPreview);
}

void BuyItemSuccContainerBase::SetVisible(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
  if (!_visible) releasePreview();
}

bool BuyItemSuccContainerBase::IsVisible() const {
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr && go->activeSelf();
}

void BuyItemSuccContainerBase::releasePreview() {
  // The texture lets go first, so it does not keep showing a closed preview.
  if (engine::UITexture* t = texture.Get()) t->renderTexture.reset();
  if (ModelPreviewMgr::HasInstance()) ModelPreviewMgr::Instance().Close(modelPreview);
  modelPreview = nullptr;
}

// Call releasePreview first: the assignment overwrites the stored request, which an open preview
// still refers to. The request is a member because the manager receives its address.
ModelBasePreview* BuyItemSuccContainerBase::createPreview(CreateModelPreviewInfo _request, float _scale) {
  request = std::move(_request);
  request.uiTexture = texture;
  modelPreview = ModelPreviewMgr::Instance().CreateModelPreview(&request, _scale);
  return modelPreview;
}

void BuyItemSuccRideContainer::Show(std::uint32_t _bikeCfgId) {
  releasePreview();
  if (!BikeConfigMgr::Instance().IsContain(_bikeCfgId)) return;
  bikeCfgId = _bikeCfgId;
  createPreview(CreateModelPreviewInfo(eMPT_Ride, _bikeCfgId), kViewSize);
  SetVisible(true);
}

void BuyItemSuccRideContainer::onWearButtonClicked() {
  // 0 means no bike has been shown yet.
  if (bikeCfgId == 0) return;
  BikeMgr::Instance().RideBike(bikeCfgId);
  if (close) close();
}

std::optional<float> BuyItemSuccStylishContainer::CameraHeight(eStylishType _type) {
  switch (_type) {
    case eStylishType::eST_Accessory:
    case eStylishType::eST_Hat: return 4.5f;
    case eStylishType::eST_Face: return 3.2f;
    case eStylishType::eST_Body: return 2.2f;
    case eStylishType::eST_Watch:
    case eStylishType::eST_Bag: return 2.3f;
    case eStylishType::eST_Leg:
    case eStylishType::eST_Shorts: return 1.2f;
    case eStylishType::eST_Socks: return 1.1f;
    case eStylishType::eST_Shoe: return 0.4f;
    case eStylishType::eST_Hair: break;
  }
  // Reached by hair, and by a value from the table that matches no case.
  return std::nullopt;
}

void BuyItemSuccStylishContainer::Show(std::uint32_t _stylishCfgId) {
  const StylishConfig* row = StylishConfigMgr::Instance().GetConfig(_stylishCfgId);
  if (row == nullptr) return;
  // The earlier piece's preview goes first, so one stays alive.
  releasePreview();
  stylishCfgId = _stylishCfgId;
  ModelBasePreview* preview =
      createPreview(CreateModelPreviewInfo(ePMT_Stylish, static_cast<std::uint32_t>(row->SexType), static_cast<std::uint32_t>(row->StylishType),
                                           row->Param),
                    kViewSize);
  if (preview != nullptr) {
    preview->AddAutoRatate({0.0f, -40.0f, 0.0f});
    // Only the height depends on the slot: a hat puts the camera at (0, 4.5, -2), a shoe at (0,
    // 0.4, -2).
    if (const std::optional<float> height = CameraHeight(row->StylishType)) preview->SetCameraLocalPosition({0.0f, *height, -2.0f});
    // Replaces the view size given at creation, so a body piece shows at 2.0 and not 2.5.
    if (row->StylishType == eStylishType::eST_Body) preview->SetScale(kBodyScale);
  }
  SetVisible(true);
}

void BuyItemSuccStylishContainer::onWearButtonClicked() {
  // Closing hides the container and ends the preview but leaves stylishCfgId alone, so the lookup
  // and the request below still have their id.
  if (close) close();
  if (!StylishConfigMgr::Instance().IsContain(stylishCfgId)) return;
  pb::MsgWearStylishChangeReq req;
  req.set_stylishcfgid(stylishCfgId);
  NetMgr::Instance().SendMsg(MSG_WEARSTYLISH_CHANGE_REQ, req);
}
