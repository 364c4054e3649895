#pragma once
// The mode handler of the league waiting screen; the give-up button shows when it answers true.
class IPvpLeagueWaitingHandler {
 public:
  virtual ~IPvpLeagueWaitingHandler() = default;
  virtual bool IsGiveUpButtonVisible() = 0;
  virtual void Init() = 0;
  virtual void Release() = 0;
  virtual void GiveUpBtnClicked() = 0;
};
