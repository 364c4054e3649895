#pragma once
// Adaptors of the feature interfaces: checks, handlers, panels, modules and entries script
// classes implement. An operation the script does not handle gives the default of its result.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/i_check_can_fight.h"
#include "core/services/pet_can_delete_check.h"
#include "engine/core/game_object.h"
#include "hotfix/adaptor/cross_binding_adaptor.h"
#include "item/i_base_presser.h"
#include "item/i_item_merge_handle.h"
#include "mainui/i_main_scene_ui_check.h"
#include "npc/i_check_delete_npc.h"
#include "pet/i_common_pet_selector.h"
#include "pet/i_pet_extra_add_value_event.h"
#include "pet/i_pet_extra_attr_system_event.h"
#include "pvp/i_pvp_league_waiting_handler.h"
#include "quest/i_guide_module.h"
#include "store/i_common_store_handler.h"
#include "store/i_store_item_info.h"
#include "ui/widgets/switch_around_tool.h"
#include "world/i_check_can_walk.h"
#include "world/i_check_change_scene.h"
#include "world/i_follow_view.h"

namespace il_adaptor_detail {
// A record the script answered with, copied out; null for none.
template <class R>
std::shared_ptr<R> CopyRecord(const engine::script::Record& r, std::string_view method) {
  if (r == nullptr) return nullptr;
  auto* typed = dynamic_cast<R*>(r.get());
  if (typed == nullptr) throw engine::script::ScriptCastError(std::string(method) + " answered a record of another type");
  return std::make_shared<R>(*typed);
}
}  // namespace il_adaptor_detail

class IBasePresserILAdaptor : public CrossBindingAdaptor {
 public:
  class Adaptor : public ILWrapper<IBasePresser> {
   public:
    using ILWrapper::ILWrapper;
    bool CheckBase(const pb::MsgPetInfo& _petInfo) override {
      bool r = false;
      model.InvokeSingleArg<bool>("CheckBase", engine::script::ToValue(_petInfo), r);
      return r;
    }
    bool CanPressNext(const ItemConfig* _itemCfg, std::uint32_t _curAddValue, const pb::MsgPetInfo& _petInfo) override {
      args3[0] = engine::script::ToValue(_itemCfg);
      args3[1] = Value(_curAddValue);
      args3[2] = engine::script::ToValue(_petInfo);
      bool r = false;
      model.Invoke<bool>("CanPressNext", r, args3);
      return r;
    }
    bool CheckFinal() override { return model.GetMethodReturn<bool>("CheckFinal"); }
    std::shared_ptr<pb::MsgPetInfo> GetClonePetInfo() override {
      return il_adaptor_detail::CopyRecord<pb::MsgPetInfo>(model.GetMethodReturn<engine::script::Record>("GetClonePetInfo"),
                                                           "GetClonePetInfo");
    }

   private:
    static inline std::vector<Value> args3 = std::vector<Value>(3);
  };
  IL_ADAPTOR_SERVES(IBasePresser)
};

class ICheckCanFightILAdaptor : public CrossBindingAdaptor {
 public:
  class Adaptor : public ILWrapper<ICheckCanFight> {
   public:
    using ILWrapper::ILWrapper;
    bool IsCanFight() override { return model.GetMethodReturn<bool>("IsCanFight"); }
  };
  IL_ADAPTOR_SERVES(ICheckCanFight)
};

class ICheckCanWalkILAdaptor : public CrossBindingAdaptor {
 public:
  class Adaptor : public ILWrapper<ICheckCanWalk> {
   public:
    using ILWrapper::ILWrapper;
    bool IsCanWalk() override { return model.GetMethodReturn<bool>("IsCanWalk"); }
  };
  IL_ADAPTOR_SERVES(ICheckCanWalk)
};

class ICheckChangeSceneILAdaptor : public CrossBindingAdaptor {
 public:
  class Adaptor : public ILWrapper<ICheckChangeScene> {
   public:
    using ILWrapper::ILWrapper;
    bool IsCanChangeScene() override { return model.GetMethodReturn<bool>("IsCanChangeScene"); }
  };
  IL_ADAPTOR_SERVES(ICheckChangeScene)
};

class ICheckDeleteNpcILAdaptor : public CrossBindingAdaptor {
 public:
  class Adaptor : public ILWrapper<ICheckDeleteNpc> {
   public:
    using ILWrapper::ILWrapper;
    bool IsCanDelete(std::uint32_t _npcId) override { return model.GetMethodReturn<bool>("IsCanDelete", Value(_npcId)); }
  };
  IL_ADAPTOR_SERVES(ICheckDeleteNpc)
};

class ICheckPetCanDeleteILAdaptor : public CrossBindingAdaptor {
 public:
  class Adaptor : public ILWrapper<ICheckPetCanDelete> {
   public:
    using ILWrapper::ILWrapper;
    bool IsCanPetDelete(std::uint64_t _petId) override {
      return model.GetMethodReturn<bool>("IsCanPetDelete", Value(_petId));
    }
    ePetCanDeleteType GetPetCanDeleteType() override {
      return model.GetMethodReturn<ePetCanDeleteType>("GetPetCanDeleteType");
    }
  };
  IL_ADAPTOR_SERVES(ICheckPetCanDelete)
};

class ICommonStoreHandlerILAdaptor : public CrossBindingAdaptor {
 public:
  class Adaptor : public ILWrapper<ICommonStoreHandler> {
   public:
    using ILWrapper::ILWrapper;
    eCurrencyType GetCurrencyType() override { return model.GetMethodReturn<eCurrencyType>("GetCurrencyType"); }
  };
  IL_ADAPTOR_SERVES(ICommonStoreHandler)
};

class IFollowViewILAdaptor : public CrossBindingAdaptor {
 public:
  class Adaptor : public ILWrapper<IFollowView> {
   public:
    using ILWrapper::ILWrapper;
    void DoRun() override { model.Invoke("DoRun"); }
    void DoIdle() override { model.Invoke("DoIdle"); }
    void DoWalk() override { model.Invoke("DoWalk"); }
  };
  IL_ADAPTOR_SERVES(IFollowView)
};

class IGuideModuleILAdaptor : public CrossBindingAdaptor {
 public:
  class Adaptor : public ILWrapper<IGuideModule> {
   public:
    using ILWrapper::ILWrapper;
    void Init() override { model.Invoke("Init"); }
    void Run() override { model.Invoke("Run"); }
    void Release() override { model.Invoke("Release"); }
    bool IsGuiding() override { return model.GetMethodReturn<bool>("IsGuiding"); }
  };
  IL_ADAPTOR_SERVES(IGuideModule)
};

class IItemMergeHandleILAdaptor : public CrossBindingAdaptor {
 public:
  class Adaptor : public ILWrapper<IItemMergeHandle> {
   public:
    using ILWrapper::ILWrapper;
    void Show(std::uint32_t _itemId) override { model.InvokeSingleArg("Show", Value(_itemId)); }
    void onMergeBtnClicked() override { model.Invoke("onMergeBtnClicked"); }
    void onAllMergeBtnClicked() override { model.Invoke("onAllMergeBtnClicked"); }
  };
  IL_ADAPTOR_SERVES(IItemMergeHandle)
};

class IMainSceneUICheckILAdaptor : public CrossBindingAdaptor {
 public:
  class Adaptor : public ILWrapper<IMainSceneUICheck> {
   public:
    using ILWrapper::ILWrapper;
    bool IsCanOpenMainSceneUI() override { return model.GetMethodReturn<bool>("IsCanOpenMainSceneUI"); }
  };
  IL_ADAPTOR_SERVES(IMainSceneUICheck)
};

class IPetExtraAddValueEventILAdaptor : public CrossBindingAdaptor {
 public:
  class Adaptor : public ILWrapper<IPetExtraAddValueEvent> {
   public:
    using ILWrapper::ILWrapper;
    float GetPetExtraAddValue(const pb::MsgPetInfo& _petInfo, ePetValueType _valueType) override {
      args2[0] = engine::script::ToValue(_petInfo);
      args2[1] = Value(_valueType);
      float r = 0.0f;
      model.Invoke<float>("GetPetExtraAddValue", r, args2);
      return r;
    }

   private:
    std::vector<Value> args2 = std::vector<Value>(2);  // one per wrapper
  };
  IL_ADAPTOR_SERVES(IPetExtraAddValueEvent)
};

class IPetExtraAttrSystemEventILAdaptor : public CrossBindingAdaptor {
 public:
  class Adaptor : public ILWrapper<IPetExtraAttrSystemEvent> {
   public:
    using ILWrapper::ILWrapper;
    std::shared_ptr<pb::MsgPetExtraAttrSystem> GetPetExtraAttrSystemEvent(const pb::MsgPetInfo& _petInfo) override {
      return il_adaptor_detail::CopyRecord<pb::MsgPetExtraAttrSystem>(
          model.GetMethodReturn<engine::script::Record>("GetPetExtraAttrSystemEvent", engine::script::ToValue(_petInfo)),
          "GetPetExtraAttrSystemEvent");
    }
  };
  IL_ADAPTOR_SERVES(IPetExtraAttrSystemEvent)
};

class IPvpLeagueWaitingHandlerILAdaptor : public CrossBindingAdaptor {
 public:
  class Adaptor : public ILWrapper<IPvpLeagueWaitingHandler> {
   public:
    using ILWrapper::ILWrapper;
    bool IsGiveUpButtonVisible() override { return model.GetMethodReturn<bool>("IsGiveUpButtonVisible"); }
    void Init() override { model.Invoke("Init"); }
    void Release() override { model.Invoke("Release"); }
    void GiveUpBtnClicked() override { model.Invoke("GiveUpBtnClicked"); }
  };
  IL_ADAPTOR_SERVES(IPvpLeagueWaitingHandler)
};

class IStoreItemInfoILAdaptor : public CrossBindingAdaptor {
 public:
  class Adaptor : public ILWrapper<IStoreItemInfo> {
   public:
    using ILWrapper::ILWrapper;
    std::uint32_t GetStoreId() override { return model.GetMethodReturn<std::uint32_t>("GetStoreId"); }
    eStoreType GetStoreType() override { return model.GetMethodReturn<eStoreType>("GetStoreType"); }
    const ItemConfig* GetItemConfig() override { return model.GetMethodReturn<ItemConfig*>("GetItemConfig"); }
    std::uint32_t GetPrice() override { return model.GetMethodReturn<std::uint32_t>("GetPrice"); }
    bool IsBuyCntLimit() override { return model.GetMethodReturn<bool>("IsBuyCntLimit"); }
    std::uint32_t GetLeftCnt() override { return model.GetMethodReturn<std::uint32_t>("GetLeftCnt"); }
  };
  IL_ADAPTOR_SERVES(IStoreItemInfo)
};

class ISwitchObjectILAdaptor : public CrossBindingAdaptor {
 public:
  class Adaptor : public ILWrapper<ISwitchObject> {
   public:
    using ILWrapper::ILWrapper;
    void OnSwitchIn() override { model.Invoke("OnSwitchIn"); }
    void OnSwitchOut() override { model.Invoke("OnSwitchOut"); }
    std::string ToString() { return ForwardToString(ScriptTypeName()); }
  };
  IL_ADAPTOR_SERVES(ISwitchObject)
};

class ICommonPetSelectorILAdaptor : public CrossBindingAdaptor {
 public:
  class Adaptor : public ILWrapper<ICommonPetSelector> {
   public:
    using ILWrapper::ILWrapper;
    std::optional<std::string> GetParentGOName() override {
      return model.GetMethodReturn<std::optional<std::string>>("GetParentGOName");
    }
    void InitContainer(engine::GameObject* _parentGO) override {
      args1[0] = engine::script::ToValue(_parentGO);
      model.Invoke("InitContainer", std::span<const Value>(args1));
    }
    void RefreshContainer(const std::vector<std::uint64_t>& _petIds, bool _isReposition) override {
      args2[0] = engine::script::ToValue(&_petIds);
      args2[1] = Value(_isReposition);
      model.Invoke("RefreshContainer", std::span<const Value>(args2));
    }
    bool Fliter(const pb::MsgPetInfo& _petInfo) override { return One("Fliter", _petInfo); }
    bool IsForbid(const pb::MsgPetInfo& _petInfo) override { return One("IsForbid", _petInfo); }
    bool OnAdd(const std::vector<std::uint64_t>& _petIds, const pb::MsgPetInfo& _petInfo) override {
      return Two("OnAdd", _petIds, _petInfo);
    }
    bool OnRemove(const std::vector<std::uint64_t>& _petIds, const pb::MsgPetInfo& _petInfo) override {
      return Two("OnRemove", _petIds, _petInfo);
    }
    void Clear() override { model.Invoke("Clear"); }
    void OnPreOpen() override { model.Invoke("OnPreOpen"); }
    void OnPreClose() override { model.Invoke("OnPreClose"); }

   private:
    bool One(std::string_view method, const pb::MsgPetInfo& _petInfo) {
      args1[0] = engine::script::ToValue(_petInfo);
      bool r = false;
      model.Invoke<bool>(method, r, args1);
      return r;
    }
    bool Two(std::string_view method, const std::vector<std::uint64_t>& _petIds, const pb::MsgPetInfo& _petInfo) {
      args2[0] = engine::script::ToValue(&_petIds);
      args2[1] = engine::script::ToValue(_petInfo);
      bool r = false;
      model.Invoke<bool>(method, r, args2);
      return r;
    }
    // Shared by every selector; each call fills them just before it invokes.
    static inline std::vector<Value> args1 = std::vector<Value>(1);
    static inline std::vector<Value> args2 = std::vector<Value>(2);
  };
  IL_ADAPTOR_SERVES(ICommonPetSelector)
};
