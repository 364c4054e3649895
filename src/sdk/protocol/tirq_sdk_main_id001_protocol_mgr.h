/*
 * Declares the data and the manager for the messages of group 1. Reply records fill themselves
 * from JSON in readJson, and request bodies are built by makeData and written by toJson. The
 * manager has a req method, a callback slot and a ret method for each message. The aliases at the
 * end tie a ret method, and a record type where there is one, to a reply dealer, and the req
 * methods name that alias when they send. To add a message, supply all of these parts under one
 * sub id.
 */
#pragma once
// Message group 1, the SDK's life cycle: permissions, SDK set-up and configuration, file copies
// out of the package, deletion, leaving the game, exit boxes and the advertising source.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/util/hotfix_hook.h"
#include "sdk/framework/tirq_sdk_json.h"
#include "sdk/protocol/tirq_sdk_reply_dealers.h"

namespace TirqSDKFrameWork {

// The strings are optional, so "no value" and "empty text" remain different states for the
// callback that reads them.
struct TirqSDKReturn_SDKPermessions {
  std::optional<std::string> language;
  std::optional<std::string> debugFile;
  // A 32-bit integer rather than a bool. The initial 0 gives the field a defined value even before
  // readJson has run.
  std::int32_t isLiuhai = 0;
  void readJson(const TirqSDKJsonReader& r) {
    HOTFIX_VOID(TirqSDKReturn_SDKPermessions, readJson, r);
    // The key strings are the contract with the sending side: a member can be renamed freely, but
    // its key can't be changed on this side alone.
    r.read("language", language);
    r.read("debugFile", debugFile);
    r.read("isLiuhai", isLiuhai);
  }
};

// The widest record of the group. A new field needs both a member and a read line in readJson;
// with only the member it would keep its initial value.
struct TirqSDKReturn_SDKConfig {
  std::optional<std::string> udid, osVersion, deviceModel, macAddress, networkCode, networkType, deviceResolution,
      language, totalMemory;
  // A number, whereas totalMemory and the two CPU frequencies are text. Those must be parsed
  // before they are compared, because as strings "900" sorts after "1800".
  std::int32_t numCores = 0;
  std::optional<std::string> maxCpuFrequence, minCpuFrequence;
  // The only bool among the reply fields; the other yes/no style fields, such as isHave and
  // isShow, are integers.
  bool isShowLoginBtn = false;
  std::int32_t clientVersion = 0;
  void readJson(const TirqSDKJsonReader& r) {
    HOTFIX_VOID(TirqSDKReturn_SDKConfig, readJson, r);
    r.read("udid", udid);
    r.read("osVersion", osVersion);
    r.read("deviceModel", deviceModel);
    r.read("macAddress", macAddress);
    r.read("networkCode", networkCode);
    r.read("networkType", networkType);
    r.read("deviceResolution", deviceResolution);
    r.read("language", language);
    r.read("totalMemory", totalMemory);
    r.read("numCores", numCores);
    r.read("maxCpuFrequence", maxCpuFrequence);
    r.read("minCpuFrequence", minCpuFrequence);
    r.read("isShowLoginBtn", isShowLoginBtn);
    r.read("clientVersion", clientVersion);
  }
};

// Holds both paths next to the callback id, so a callback can tell which copy a reply speaks of
// without remembering its own arguments.
struct TirqSDKReturn_ReadyStreammingAssetFil {
  // Starts at 0, while the request classes start theirs at -1, so an untouched record doesn't look
  // like one that carries the request's default.
  std::int32_t callbackId = 0;
  std::optional<std::string> targetFilePath, srcFilePath;
  void readJson(const TirqSDKJsonReader& r) {
    HOTFIX_VOID(TirqSDKReturn_ReadyStreammingAssetFil, readJson, r);
    r.read("callbackId", callbackId);
    r.read("targetFilePath", targetFilePath);
    r.read("srcFilePath", srcFilePath);
  }
};

// Has a single path, as a deletion has no target.
struct TirqSDKReturn_DeleteFile {
  std::int32_t callbackId = 0;
  std::optional<std::string> filePath;
  void readJson(const TirqSDKJsonReader& r) {
    HOTFIX_VOID(TirqSDKReturn_DeleteFile, readJson, r);
    r.read("callbackId", callbackId);
    r.read("filePath", filePath);
  }
};

// Field for field the same as the record of message 7, yet a distinct type, so the callback types
// of the two messages differ as well.
struct TirqSDKReturn_ReadyOBBFil {
  std::int32_t callbackId = 0;
  std::optional<std::string> targetFilePath, srcFilePath;
  void readJson(const TirqSDKJsonReader& r) {
    HOTFIX_VOID(TirqSDKReturn_ReadyOBBFil, readJson, r);
    r.read("callbackId", callbackId);
    r.read("targetFilePath", targetFilePath);
    r.read("srcFilePath", srcFilePath);
  }
};

struct TirqSDKReturn_SDKIsHaveExitGameTipBox {
  std::int32_t isHave = 0;  // 1: the SDK shows its own box when the player leaves
  void readJson(const TirqSDKJsonReader& r) {
    HOTFIX_VOID(TirqSDKReturn_SDKIsHaveExitGameTipBox, readJson, r);
    r.read("isHave", isHave);
  }
};

struct TirqSDKReturn_SDKIsShowExitTipBoxForInGame {
  // Kept as the integer that was read; nothing here limits it to 0 and 1.
  std::int32_t isShow = 0;
  void readJson(const TirqSDKJsonReader& r) {
    HOTFIX_VOID(TirqSDKReturn_SDKIsShowExitTipBoxForInGame, readJson, r);
    r.read("isShow", isShow);
  }
};

struct TirqSDKReturn_SDKAdfrom {
  // Has no value until readJson supplies one, so check it before use.
  std::optional<std::string> sdkAdfrom;
  void readJson(const TirqSDKJsonReader& r) {
    HOTFIX_VOID(TirqSDKReturn_SDKAdfrom, readJson, r);
    r.read("sdkAdfrom", sdkAdfrom);
  }
};

// Copy of a packaged file: the package path is relative, so one leading "/" goes.
class TirqGC2SDK_001_007_ReqReadyStreammingAssetFile final : public ITirqSDKRequestData {
 public:
  // The way to get a filled request: the members are private and there are no setters, so a
  // finished object changes only by being assigned as a whole.
  static TirqGC2SDK_001_007_ReqReadyStreammingAssetFile makeData(const std::optional<std::string>& srcFilePath,
                                                                 const std::optional<std::string>& targetFilePath);
  // Returns the path as stored, after trimming: for a request made with "/cfg/a.json" this is
  // "cfg/a.json". The reference lasts only as long as the request object.
  const std::optional<std::string>& srcFilePath() const { return _m_sSrcFilePath; }
  const std::optional<std::string>& targetFilePath() const { return _m_sTargetFilePath; }
  std::int32_t callbackId() const {
    HOTFIX_RET(TirqGC2SDK_001_007_ReqReadyStreammingAssetFile, callbackId);
    return _m_iCallbackId;
  }
  nlohmann::ordered_json toJson() const override;

 private:
  std::optional<std::string> _m_sSrcFilePath;
  std::optional<std::string> _m_sTargetFilePath;
  // No method of this class changes it, so a request built by makeData sends -1 as its callbackId.
  std::int32_t _m_iCallbackId = -1;
};

// Deletes by one path that is kept as the caller wrote it; the trimming of a leading slash belongs
// to the two copy requests only.
class TirqGC2SDK_001_008_ReqDeleteFile final : public ITirqSDKRequestData {
 public:
  static TirqGC2SDK_001_008_ReqDeleteFile makeData(const std::optional<std::string>& filePath);
  const std::optional<std::string>& filePath() const { return _m_sFilePath; }
  std::int32_t callbackId() const {
    HOTFIX_RET(TirqGC2SDK_001_008_ReqDeleteFile, callbackId);
    return _m_iCallbackId;
  }
  nlohmann::ordered_json toJson() const override;

 private:
  std::optional<std::string> _m_sFilePath;
  std::int32_t _m_iCallbackId = -1;
};

// Follows the same rules as the request of message 7: one leading slash is taken off the source,
// the target is left alone and the callback id stays -1.
class TirqGC2SDK_001_009_ReqReadyOBBFile final : public ITirqSDKRequestData {
 public:
  static TirqGC2SDK_001_009_ReqReadyOBBFile makeData(const std::optional<std::string>& srcFilePath,
                                                     const std::optional<std::string>& targetFilePath);
  const std::optional<std::string>& srcFilePath() const { return _m_sSrcFilePath; }
  const std::optional<std::string>& targetFilePath() const { return _m_sTargetFilePath; }
  std::int32_t callbackId() const {
    HOTFIX_RET(TirqGC2SDK_001_009_ReqReadyOBBFile, callbackId);
    return _m_iCallbackId;
  }
  // Overrides the request interface, which is how tirqSendRequest can take a pointer to any of the
  // three body classes.
  nlohmann::ordered_json toJson() const override;

 private:
  std::optional<std::string> _m_sSrcFilePath;
  std::optional<std::string> _m_sTargetFilePath;
  std::int32_t _m_iCallbackId = -1;
};

// Keeps one callback slot per message, not one per call, so two calls of the same request share a
// slot. Different messages never share one, so a request for the configuration doesn't touch the
// callback of a pending deletion.
class TirqSDKMainId001ProtocolMgr {
 public:
  // Sent as the first number of every request in this class; the sub id that follows it picks the
  // message within the group.
  static constexpr std::uint8_t MAINID = 1;
  using PermessionsDelegate = std::function<void(bool, const std::optional<TirqSDKReturn_SDKPermessions>&)>;
  using FlagDelegate = std::function<void(bool)>;
  using SDKConfigDelegate = std::function<void(bool, const std::optional<TirqSDKReturn_SDKConfig>&)>;
  using StreammingAssetDelegate = std::function<void(bool, const std::optional<TirqSDKReturn_ReadyStreammingAssetFil>&)>;
  using DeleteFileDelegate = std::function<void(bool, const std::optional<TirqSDKReturn_DeleteFile>&)>;
  using OBBFileDelegate = std::function<void(bool, const std::optional<TirqSDKReturn_ReadyOBBFil>&)>;
  using ExitGameTipBoxDelegate = std::function<void(bool, const std::optional<TirqSDKReturn_SDKIsHaveExitGameTipBox>&)>;
  using ExitTipBoxForInGameDelegate =
      std::function<void(bool, const std::optional<TirqSDKReturn_SDKIsShowExitTipBoxForInGame>&)>;
  using AdfromDelegate = std::function<void(bool, const std::optional<TirqSDKReturn_SDKAdfrom>&)>;

  // Callbacks are taken by value so that they can be moved into their slot. A caller that passes a
  // temporary or uses std::move avoids a copy.
  void reqSID001Permessions(PermessionsDelegate callback);
  void reqSID002InitSDK(FlagDelegate callback);
  void reqSID003UpdateSDK(FlagDelegate callback);
  void reqSID004SDKConfig(SDKConfigDelegate callback);
  // Either path may be passed without a value; it is then carried through makeData as it is and is
  // not turned into an empty string.
  void reqSID007ReadyStreammingAssetFile(const std::optional<std::string>& srcFilePath,
                                         const std::optional<std::string>& targetFilePath,
                                         StreammingAssetDelegate callback);
  void reqSID008DeleteFile(const std::optional<std::string>& filePath, DeleteFileDelegate callback);
  void reqSID009ReadyOBBFile(const std::optional<std::string>& srcFilePath,
                             const std::optional<std::string>& targetFilePath, OBBFileDelegate callback);
  // The callback gets a bool and no record, as with messages 2 and 3.
  void reqSID010ExitGame(FlagDelegate callback);
  void reqSID011SDKIsHaveExitGameTipBox(ExitGameTipBoxDelegate callback);
  void reqSID013SDKIsShowExitTipBoxForInGame(ExitTipBoxForInGameDelegate callback);
  void reqSID014SDKAdfrom(AdfromDelegate callback);

  // The ret methods must be public, because the aliases below the class take their addresses from
  // outside it. They are the entry points for replies, not calls for game code to make.
  void retSID001Permessions(bool suc, const std::optional<TirqSDKReturn_SDKPermessions>& data);
  // This signature is shared by the ret methods of messages 3 and 10, so an alias bound to the
  // wrong one of the three would still compile.
  void retSID002InitSDK(bool suc);
  void retSID003UpdateSDK(bool suc);
  void retSID004SDKConfig(bool suc, const std::optional<TirqSDKReturn_SDKConfig>& data);
  // The parameter type has to match the record named in this message's alias, or the dealer would
  // be given a method for a different record.
  void retSID007ReadyStreammingAssetFile(bool suc, const std::optional<TirqSDKReturn_ReadyStreammingAssetFil>& data);
  void retSID008DeleteFile(bool suc, const std::optional<TirqSDKReturn_DeleteFile>& data);
  void retSID009ReadyOBBFile(bool suc, const std::optional<TirqSDKReturn_ReadyOBBFil>& data);
  void retSID010ExitGame(bool suc);
  void retSID011SDKIsHaveExitGameTipBox(bool suc, const std::optional<TirqSDKReturn_SDKIsHaveExitGameTipBox>& data);
  void retSID013SDKIsShowExitTipBoxForInGame(bool suc,
                                             const std::optional<TirqSDKReturn_SDKIsShowExitTipBoxForInGame>& data);
  void retSID014SDKAdfrom(bool suc, const std::optional<TirqSDKReturn_SDKAdfrom>& data);

 private:
  // Holds no function until the first request of its kind, as a default-built std::function is
  // empty.
  PermessionsDelegate _m_dSubId001Delegate;
  FlagDelegate _m_dSubId002Delegate;
  FlagDelegate _m_dSubId003Delegate;
  SDKConfigDelegate _m_dSubId004Delegate;
  StreammingAssetDelegate _m_dSubId007Delegate;
  DeleteFileDelegate _m_dSubId008Delegate;
  OBBFileDelegate _m_dSubId009Delegate;
  FlagDelegate _m_dSubId010Delegate;
  ExitGameTipBoxDelegate _m_dSubId011Delegate;
  ExitTipBoxForInGameDelegate _m_dSubId013Delegate;
  // The aliases that follow need the full class above them, since they name its member functions
  // as template arguments.
  AdfromDelegate _m_dSubId014Delegate;
};

using TirqSDK2GC_001_001_RetPermessions =
    TirqRecordReplyDealer<TirqSDKMainId001ProtocolMgr, TirqSDKReturn_SDKPermessions,
                          &TirqSDKMainId001ProtocolMgr::retSID001Permessions>;
using TirqSDK2GC_001_002_RetInitSDK = TirqFlagReplyDealer<TirqSDKMainId001ProtocolMgr, &TirqSDKMainId001ProtocolMgr::retSID002InitSDK>;
using TirqSDK2GC_001_003_RetUpdateSDK =
    TirqFlagReplyDealer<TirqSDKMainId001ProtocolMgr, &TirqSDKMainId001ProtocolMgr::retSID003UpdateSDK>;
using TirqSDK2GC_001_004_RetSDKConfig =
    TirqRecordReplyDealer<TirqSDKMainId001ProtocolMgr, TirqSDKReturn_SDKConfig, &TirqSDKMainId001ProtocolMgr::retSID004SDKConfig>;
using TirqSDK2GC_001_007_RetReadyStreammingAssetFile =
    TirqRecordReplyDealer<TirqSDKMainId001ProtocolMgr, TirqSDKReturn_ReadyStreammingAssetFil,
                          &TirqSDKMainId001ProtocolMgr::retSID007ReadyStreammingAssetFile, true>;
using TirqSDK2GC_001_008_RetDeleteFile =
    TirqRecordReplyDealer<TirqSDKMainId001ProtocolMgr, TirqSDKReturn_DeleteFile, &TirqSDKMainId001ProtocolMgr::retSID008DeleteFile>;
using TirqSDK2GC_001_009_RetReadyOBBFile =
    TirqRecordReplyDealer<TirqSDKMainId001ProtocolMgr, TirqSDKReturn_ReadyOBBFil,
                          &TirqSDKMainId001ProtocolMgr::retSID009ReadyOBBFile, true>;
using TirqSDK2GC_001_010_RetExitGame = TirqFlagReplyDealer<TirqSDKMainId001ProtocolMgr, &TirqSDKMainId001ProtocolMgr::retSID010ExitGame>;
using TirqSDK2GC_001_011_RetSDKIsHaveExitGameTipBox =
    TirqRecordReplyDealer<TirqSDKMainId001ProtocolMgr, TirqSDKReturn_SDKIsHaveExitGameTipBox,
                          &TirqSDKMainId001ProtocolMgr::retSID011SDKIsHaveExitGameTipBox>;
using TirqSDK2GC_001_013_RetSDKIsShowExitTipBoxForInGame =
    TirqRecordReplyDealer<TirqSDKMainId001ProtocolMgr, TirqSDKReturn_SDKIsShowExitTipBoxForInGame,
                          &TirqSDKMainId001ProtocolMgr::retSID013SDKIsShowExitTipBoxForInGame>;
using TirqSDK2GC_001_014_RetSDKAdfrom =
    TirqRecordReplyDealer<TirqSDKMainId001ProtocolMgr, TirqSDKReturn_SDKAdfrom, &TirqSDKMainId001ProtocolMgr::retSID014SDKAdfrom>;

}  // namespace TirqSDKFrameWork
