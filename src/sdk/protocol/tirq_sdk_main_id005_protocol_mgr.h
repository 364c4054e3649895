/*
 * Defines the request bodies, reply records and manager of the group, and ties each operation to
 * its reply handler. Each operation has a req method, a callback slot and a ret method that share
 * a sub id; the aliases at the end bind the ret method to a handler type. Operations that return
 * data get an optional record beside the success flag, the others the flag alone. Adding an
 * operation means adding all of these parts with the same sub id.
 */
#pragma once
// Message group 5: system services of the native side (URL, restart, one permission, message
// event, storage sizes, local pushes, package information).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/util/hotfix_hook.h"
#include "sdk/framework/tirq_sdk_json.h"
#include "sdk/protocol/tirq_sdk_reply_dealers.h"

namespace TirqSDKFrameWork {

// The numbers are written out because they are cast to typeId and sent as they are, so renumbering
// a value changes the request.
enum class TirqEnumStorageSizeType : std::int32_t {
  NONE = 0,
  STORAGE_SIZE_INTERNAL_TOTAL = 1,
  STORAGE_SIZE_INTERNAL_AVAILABLE = 2,
  STORAGE_SIZE_EXTERNAL_TOTAL = 3,
  STORAGE_SIZE_EXTERNAL_AVAILABLE = 4,
};

struct TirqSDKReturn_Permessions {
  // Starts at 0, whereas the request sends -1, so a record left at its default does not look like
  // an echo of the request's id.
  std::int32_t callbackId = 0;
  void readJson(const TirqSDKJsonReader& r) {
    HOTFIX_VOID(TirqSDKReturn_Permessions, readJson, r);
    r.read("callbackId", callbackId);
  }
};

struct TirqSDKReturn_StorageSizeByPath {
  // The size is text, not a number. A caller that wants to calculate with it has to convert it and
  // handle none.
  std::optional<std::string> size;
  void readJson(const TirqSDKJsonReader& r) {
    HOTFIX_VOID(TirqSDKReturn_StorageSizeByPath, readJson, r);
    r.read("size", size);
  }
};

// Has the same shape as the by-path record but is a type of its own, so a callback written for one
// reply does not compile for the other.
struct TirqSDKReturn_StorageSize {
  std::optional<std::string> size;
  void readJson(const TirqSDKJsonReader& r) {
    HOTFIX_VOID(TirqSDKReturn_StorageSize, readJson, r);
    r.read("size", size);
  }
};

struct TirqSDKReturn_AppInfo {
  // Each text is optional by itself, so having the record does not mean that all four are set.
  // versionCode is text as well and needs converting before it is compared as a number.
  std::optional<std::string> packageName, versionCode, showVersion, appSign;
  void readJson(const TirqSDKJsonReader& r) {
    HOTFIX_VOID(TirqSDKReturn_AppInfo, readJson, r);
    r.read("packageName", packageName);
    r.read("versionCode", versionCode);
    r.read("showVersion", showVersion);
    r.read("appSign", appSign);
  }
};

class TirqGC2SDK_005_001_ReqOpenUrl final : public ITirqSDKRequestData {
 public:
  static TirqGC2SDK_005_001_ReqOpenUrl makeData(const std::optional<std::string>& openUrl);
  // Refers to the text inside this object, so the body must outlive the use of the result.
  const std::optional<std::string>& openUrl() const { return _m_sOpenUrl; }
  nlohmann::ordered_json toJson() const override;

 private:
  std::optional<std::string> _m_sOpenUrl;
};

class TirqGC2SDK_005_003_ReqPermessions final : public ITirqSDKRequestData {
 public:
  static TirqGC2SDK_005_003_ReqPermessions makeData(const std::optional<std::string>& permession);
  std::int32_t callbackId() const {
    HOTFIX_RET(TirqGC2SDK_005_003_ReqPermessions, callbackId);
    return _m_iCallbackId;
  }
  const std::optional<std::string>& permession() const { return _m_sPermession; }
  nlohmann::ordered_json toJson() const override;

 private:
  // No method changes this value, so the accessor and toJson both give -1 whichever permission is
  // asked for.
  std::int32_t _m_iCallbackId = -1;
  std::optional<std::string> _m_sPermession;
};

class TirqGC2SDK_005_005_ReqShowMsgCallBack final : public ITirqSDKRequestData {
 public:
  static TirqGC2SDK_005_005_ReqShowMsgCallBack makeData(std::int32_t eventId);
  std::int32_t eventId() const {
    HOTFIX_RET(TirqGC2SDK_005_005_ReqShowMsgCallBack, eventId);
    return _m_iEventId;
  }
  nlohmann::ordered_json toJson() const override;

 private:
  std::int32_t _m_iEventId = 0;
};

class TirqGC2SDK_005_006_ReqStorageSizeByPath final : public ITirqSDKRequestData {
 public:
  static TirqGC2SDK_005_006_ReqStorageSizeByPath makeData(const std::optional<std::string>& path);
  const std::optional<std::string>& path() const { return _m_sPath; }
  nlohmann::ordered_json toJson() const override;

 private:
  std::optional<std::string> _m_sPath;
};

class TirqGC2SDK_005_007_ReqStorageSize final : public ITirqSDKRequestData {
 public:
  static TirqGC2SDK_005_007_ReqStorageSize makeData(TirqEnumStorageSizeType type);
  std::int32_t typeId() const {
    HOTFIX_RET(TirqGC2SDK_005_007_ReqStorageSize, typeId);
    // Returns the number, not the enum: a body made with STORAGE_SIZE_INTERNAL_AVAILABLE gives 2.
    return _m_iTypeId;
  }
  nlohmann::ordered_json toJson() const override;

 private:
  std::int32_t _m_iTypeId = 0;
};

class TirqSDKMainId005ProtocolMgr {
 public:
  // The type matches the mainId parameter of tirqSendRequest, which limits a group number to 255.
  static constexpr std::uint8_t MAINID = 5;
  using FlagDelegate = std::function<void(bool)>;
  using PermessionsDelegate = std::function<void(bool, const std::optional<TirqSDKReturn_Permessions>&)>;
  using StorageSizeByPathDelegate = std::function<void(bool, const std::optional<TirqSDKReturn_StorageSizeByPath>&)>;
  using StorageSizeDelegate = std::function<void(bool, const std::optional<TirqSDKReturn_StorageSize>&)>;
  using AppInfoDelegate = std::function<void(bool, const std::optional<TirqSDKReturn_AppInfo>&)>;

  // In every req method the callback may be empty; the one kept from an earlier request of the
  // same kind then stays in use.
  void reqSID001OpenUrl(const std::optional<std::string>& url, FlagDelegate callback);
  void reqSID002ReStartGame(FlagDelegate callback);
  // The callback should check the optional whatever the flag says: a failed reply may carry a
  // record, and a successful one may carry none.
  void reqSID003Permessions(const std::optional<std::string>& permession, PermessionsDelegate callback);
  void reqSID005ShowMsgCallBack(std::int32_t eventId, FlagDelegate callback);
  void reqSID006StorageSizeByPath(const std::optional<std::string>& path, StorageSizeByPathDelegate callback);
  // Asks for a storage size by kind (the name is the one the operation has always had).
  void reqSID007ReadyStreammingAssetFile(TirqEnumStorageSizeType type, StorageSizeDelegate callback);
  void reqSID008ClearAllLocalPush(FlagDelegate callback);
  void reqSID009AppInfo(AppInfoDelegate callback);

  // The ret methods are public because the handler aliases below name them as member pointers from
  // outside the class. Their parameters must match the handler template exactly, or the alias does
  // not compile.
  void retSID001OpenUrl(bool suc);
  void retSID002ReStartGame(bool suc);
  // Bound below with the extra argument true, which makes a failure deliver its body as a record;
  // the other record replies here give none on failure.
  void retSID003Permessions(bool suc, const std::optional<TirqSDKReturn_Permessions>& data);
  void retSID005ShowMsgCallBack(bool suc);
  void retSID006StorageSizeByPath(bool suc, const std::optional<TirqSDKReturn_StorageSizeByPath>& data);
  void retSID007ReadyStreammingAssetFile(bool suc, const std::optional<TirqSDKReturn_StorageSize>& data);
  void retSID008ClearAllLocalPush(bool suc);
  void retSID009AppInfo(bool suc, const std::optional<TirqSDKReturn_AppInfo>& data);

 private:
  // One slot for each operation, so different operations can wait side by side, while a repeated
  // one replaces its own callback. The names follow the sub ids, and 4 is not used.
  FlagDelegate _m_dSubId001Delegate;
  FlagDelegate _m_dSubId002Delegate;
  PermessionsDelegate _m_dSubId003Delegate;
  FlagDelegate _m_dSubId005Delegate;
  StorageSizeByPathDelegate _m_dSubId006Delegate;
  StorageSizeDelegate _m_dSubId007Delegate;
  FlagDelegate _m_dSubId008Delegate;
  AppInfoDelegate _m_dSubId009Delegate;
};

using TirqSDK2GC_005_001_RetOpenUrl = TirqFlagReplyDealer<TirqSDKMainId005ProtocolMgr, &TirqSDKMainId005ProtocolMgr::retSID001OpenUrl>;
using TirqSDK2GC_005_002_RetReStartGame =
    TirqFlagReplyDealer<TirqSDKMainId005ProtocolMgr, &TirqSDKMainId005ProtocolMgr::retSID002ReStartGame>;
using TirqSDK2GC_005_003_RetPermessions =
    TirqRecordReplyDealer<TirqSDKMainId005ProtocolMgr, TirqSDKReturn_Permessions,
                          &TirqSDKMainId005ProtocolMgr::retSID003Permessions, true>;
using TirqSDK2GC_005_005_RetShowMsgCallBack =
    TirqFlagReplyDealer<TirqSDKMainId005ProtocolMgr, &TirqSDKMainId005ProtocolMgr::retSID005ShowMsgCallBack>;
using TirqSDK2GC_005_006_RetStorageSizeByPath =
    TirqRecordReplyDealer<TirqSDKMainId005ProtocolMgr, TirqSDKReturn_StorageSizeByPath,
                          &TirqSDKMainId005ProtocolMgr::retSID006StorageSizeByPath>;
using TirqSDK2GC_005_007_RetStorageSize =
    TirqRecordReplyDealer<TirqSDKMainId005ProtocolMgr, TirqSDKReturn_StorageSize,
                          &TirqSDKMainId005ProtocolMgr::retSID007ReadyStreammingAssetFile>;
using TirqSDK2GC_005_008_RetClearAllLocalPush =
    TirqFlagReplyDealer<TirqSDKMainId005ProtocolMgr, &TirqSDKMainId005ProtocolMgr::retSID008ClearAllLocalPush>;
using TirqSDK2GC_005_009_RetAppInfo =
    TirqRecordReplyDealer<TirqSDKMainId005ProtocolMgr, TirqSDKReturn_AppInfo, &TirqSDKMainId005ProtocolMgr::retSID009AppInfo>;

}  // namespace TirqSDKFrameWork
