#pragma once
// The table text of bundle lists: line 1 unread, column names on line 2, one row per later line,
// cells separated by TAB, rows keyed by the "AssetName" column.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class AssetBundleListError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One row of a list file. `Hash` holds the "ABHash" column of a packed-form list and the "Hash"
// column of a plain-form one.
struct AssetBundleListRow {
  std::string AssetName;
  int64_t Size = 0;
  std::string Hash;
  int32_t Version = 0;
};

class AssetBundleListTable {
 public:
  // Rows in line order. A row whose cell count differs from the column count ends the list; repeated
  // first cells and repeated names are skipped (the first wins). Throws AssetBundleListError for an
  // empty AssetName or a Size or Version cell that is not a signed 32-bit decimal.
  static std::vector<AssetBundleListRow> Read(std::string_view text, std::string_view hashColumn);

  // The packed-form text of rows (what the packer writes); the first line names the list.
  static std::string Write(const std::vector<AssetBundleListRow>& rows, std::string_view hashColumn);
};
