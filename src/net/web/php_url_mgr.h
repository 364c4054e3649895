#pragma once
// Backend addresses: a request kind is the build's backend base address plus a fixed path.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "core/loop/singleton.h"

enum eWebPhpUrlType : std::int32_t {
  eWPUT_ClientState = 0,
  eWPUT_BackEndUrl = 1,
  eWPUT_Language = 2,
  eWPUT_SdkParam = 3,
  eWPUT_ResUrl = 4,
  eWPUT_GameClientVersionConfig = 5,
  eWPUT_ChannelDownloadUrl = 6,
  eWPUT_SDKQuickChannelStateUrl = 7,
  eWPUT_GameBeforeNotice = 8,
  eWPUT_GameLoginServerInfo = 9,
  eWPUT_GameRecentServerListInfo = 10,
  eWPUT_GameServerListInfo = 11,
  eWPUT_GameRoleInfo = 12,
  eWPUT_GameOrderId = 13,
  eWPUT_SDKLoginVerify = 14,
  eWPUT_ChannelPayNotifyUrl = 15,
  eWPUT_PresentCode = 16,
  eWPUT_RemoteCtrlHotChange = 17,
  eWPUT_NuskOrderNotify = 18,
};

class PhpUrlMgr : public Singleton<PhpUrlMgr> {
 public:
  // Fills the path table unless it already holds entries; the channel type is read now.
  void Init();
  // The full URL of a kind; empty for a kind without a path or without a base address.
  std::string GetPhpUrl(eWebPhpUrlType _urlType) const;
  // The base address joined with the path; empty when the base address is empty.
  std::string GetPhpUrlByShortName(const std::string& _shortUrlName) const;
  // uri1 without trailing "/", one "/", uri2 without leading "/".
  static std::string Combine(const std::string& uri1, const std::string& uri2);

  const std::unordered_map<eWebPhpUrlType, std::string>& GetUrlTypeDict() const { return urlTypeDict; }

 private:
  std::unordered_map<eWebPhpUrlType, std::string> urlTypeDict;
};
