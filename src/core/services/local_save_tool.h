#pragma once

class LocalSaveTool {
 public:
  // The logout clean-up: panel states, settings copies and battle choices of one login.
  static void DeleteRestarGameCache();
};
