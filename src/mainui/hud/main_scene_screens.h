#pragma once
// What the main-scene screen manager asks of a few main-scene screens beyond showing and hiding
// them. A screen class implements the interface when it is built; a screen without it is shown
// and hidden like the others (and never counts as opened by another screen or holding an
// invitation).
class ICurrencyBarUI {
 public:
  virtual ~ICurrencyBarUI() = default;
  // Another screen has opened the currency bar and keeps it.
  virtual bool IsOpenByOtherUI() const = 0;
};

class IInvitePvpBarUI {
 public:
  virtual ~IInvitePvpBarUI() = default;
  virtual bool IsHavePvp() const = 0;
};

class IGrassHintBarUI {
 public:
  virtual ~IGrassHintBarUI() = default;
  virtual void SetMainUIVisible(bool _visible) = 0;
  virtual void RefreshByPlayerPostion() = 0;
};

class IQuickMonthCardBarUI {
 public:
  virtual ~IQuickMonthCardBarUI() = default;
  virtual void ShowUI(bool _visible) = 0;
};

class INearbyPetBarUI {
 public:
  virtual ~INearbyPetBarUI() = default;
  // Some slot holds a pet near the player.
  virtual bool HasNearbyPets() const = 0;
};
