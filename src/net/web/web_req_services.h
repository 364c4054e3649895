#pragma once
// What the HTTP request layer needs from the subsystems above it (the game data centre, the
// login and player state, the dialogs and the SDK logic). Those subsystems install their
// implementations here; until they do, headless defaults answer.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/loop/singleton.h"

struct WebPackageInfo {
  std::string packageName;
  std::string packageVersion;
  std::string packageVersionCode;  // decimal text
};

// What the request layer reads of the build and of the logged-in account.
class IWebReqContext {
 public:
  virtual ~IWebReqContext() = default;
  // The backend base address of the version information; empty when none is loaded.
  virtual std::string GetGamePHPURL() const = 0;
  virtual std::int32_t GetChannelType() const = 0;
  virtual std::int32_t GetPlatformId() const = 0;
  virtual std::int32_t GetChannelId() const = 0;
  virtual std::string GetClientVersion() const = 0;
  // The application's package identity, sent with every backend request.
  virtual WebPackageInfo GetPackageInfo() const = 0;
  // The logged-in role's account id, server id and role id.
  virtual std::uint64_t GetAccountId() const = 0;
  virtual std::int32_t GetServerId() const = 0;
  virtual std::uint64_t GetRoleId() const = 0;
  // Whether the light edition runs (its launcher exists).
  virtual bool IsVestEdition() const = 0;
  // The id of the gateway server chosen for the current login; none when there is none.
  virtual std::optional<std::int32_t> GetSelectGateServerId() const = 0;
  // The player's current VIP grade.
  virtual std::uint32_t GetCurVipType() const = 0;
};

// The role values of one edition (the player manager, or the light edition's script managers).
class IWebRoleSource {
 public:
  virtual ~IWebRoleSource() = default;
  virtual std::string GetRoleName() const = 0;
  virtual std::int32_t GetLevel() const = 0;
  virtual std::uint32_t GetHeadImage() const = 0;
  virtual std::uint64_t GetDBID() const = 0;
};

// What the request layer asks the client to do.
class IWebReqHost {
 public:
  virtual ~IWebReqHost() = default;
  // The start-up confirm box, one-button kind, empty title, button text "OK".
  virtual void ShowConfirmBoxOk(const std::string& content, std::function<void()> okAction) = 0;
  // The one-button message box.
  virtual void ShowMessageBoxOk(const std::string& content, std::function<void()> okAction) = 0;
  // Logs the player out through the SDK logic manager.
  virtual void Logout() = 0;
};

class WebReqServices : public Singleton<WebReqServices> {
 public:
  WebReqServices();
  ~WebReqServices() override;

  // Null restores the default. An installed object must outlive its installation.
  void SetContext(const IWebReqContext* context);
  void SetHost(IWebReqHost* host);
  void SetPlayerSource(const IWebRoleSource* source);
  void SetVestPlayerSource(const IWebRoleSource* source);

  const IWebReqContext& Context() const { return *context; }
  // Which of the four are still the headless defaults.
  bool IsContextInstalled() const;
  bool IsHostInstalled() const;
  bool IsPlayerSourceInstalled() const;
  bool IsVestPlayerSourceInstalled() const;
  IWebReqHost& Host() const { return *host; }
  // The role source of the edition that runs.
  const IWebRoleSource& RoleSource() const;

 private:
  struct Defaults;
  std::unique_ptr<Defaults> defaults;
  const IWebReqContext* context;
  IWebReqHost* host;
  const IWebRoleSource* player;
  const IWebRoleSource* vestPlayer;
};
