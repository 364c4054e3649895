#pragma once
// The start-up states that talk to the backend: the base address, the pre-login message table,
// the version configuration, the version check and the package download address, and the wait
// for the hot-loaded code.
#include <cstdint>
#include <optional>
#include <string>

#include "boot/state/start_up_state.h"
#include "core/util/hotfix_hook.h"
#include "net/web/web_req_ret.h"

class ReqBackEndUrlState final : public StartUpState {
 public:
  const char* Name() const override {
    HOTFIX_RET(ReqBackEndUrlState, Name);
    return "ReqBackEndUrlState";
  }

 protected:
  void OnEnter() override;
};

class PreHandlePreMsgCfgState final : public StartUpState {
 public:
  static constexpr const char* assetName = "PreMessage.txt";
  const char* Name() const override {
    HOTFIX_RET(PreHandlePreMsgCfgState, Name);
    return "PreHandlePreMsgCfgState";
  }

 protected:
  void OnEnter() override;

 private:
  void ReqResUrl();
  void Download();
  void LoadTable();
};

class DownloadPHPConfigState final : public StartUpState {
 public:
  const char* Name() const override {
    HOTFIX_RET(DownloadPHPConfigState, Name);
    return "DownloadPHPConfigState";
  }

 protected:
  void OnEnter() override;

 private:
  void Req();
  void OnReply(bool success, const std::optional<WebReqRet>& reply);
};

class CheckClientVersionConfigState final : public StartUpState {
 public:
  const char* Name() const override {
    HOTFIX_RET(CheckClientVersionConfigState, Name);
    return "CheckClientVersionConfigState";
  }

 protected:
  void OnEnter() override;
};

class GetChannelDownloadUrlState final : public StartUpState {
 public:
  const char* Name() const override {
    HOTFIX_RET(GetChannelDownloadUrlState, Name);
    return "GetChannelDownloadUrlState";
  }

 protected:
  void OnEnter() override;
};

class RemoteCtrlHotChangeState final : public StartUpState {
 public:
  RemoteCtrlHotChangeState();
  ~RemoteCtrlHotChangeState() override;
  const char* Name() const override {
    HOTFIX_RET(RemoteCtrlHotChangeState, Name);
    return "RemoteCtrlHotChangeState";
  }

  bool isEnter = false;

 protected:
  void OnEnter() override;
  void OnExit() override;

 private:
  void OnILHotfixedFinished();
  void handle() { afterHandle(); }
  void afterHandle() { Finish(); }

  bool subscribed = false;
  bool hotfixFinished = false;
};

// The language request; offered, not queued by the standard sequence.
class ReqLanguageCfgState final : public StartUpState {
 public:
  const char* Name() const override {
    HOTFIX_RET(ReqLanguageCfgState, Name);
    return "ReqLanguageCfgState";
  }

 protected:
  void OnEnter() override;

 private:
  void Req();
};

// EL platform builds: the SDK game id and secret.
class ReqSdkParamCfgState final : public StartUpState {
 public:
  const char* Name() const override {
    HOTFIX_RET(ReqSdkParamCfgState, Name);
    return "ReqSdkParamCfgState";
  }

 protected:
  void OnEnter() override;

 private:
  void Req();
};
