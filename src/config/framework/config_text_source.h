#pragma once
// Where table texts come from. The loader asks for the text asset of bundle "config/<name>"; the
// asset layer serves it from its bundles, and DirConfigTextSource serves the table files of a
// folder directly (tests, and the client until the asset layer is wired in).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

class IConfigTextSource {
 public:
  virtual ~IConfigTextSource() = default;
  // The text asset `assetName` (or `configTextName` when empty) of bundle "config/<configTextName>",
  // or none when it cannot be loaded. Names compare in lower case.
  virtual std::optional<std::string> LoadConfig(std::string_view configTextName, std::string_view assetName) = 0;
  // Releases a bundle the loader no longer needs.
  virtual void Unload(std::string_view bundleName, bool unloadAllLoadedObjects) = 0;
};

// Table files "<root>/<path>.txt": bundle "config/<path>" holds one asset named after the file.
// Only files found under the root when the source is made can be read, so a name can never reach
// outside the folder.
class DirConfigTextSource : public IConfigTextSource {
 public:
  explicit DirConfigTextSource(std::filesystem::path root);

  std::optional<std::string> LoadConfig(std::string_view configTextName, std::string_view assetName) override;
  void Unload(std::string_view, bool) override {}

  const std::filesystem::path& Root() const { return root_; }

 private:
  std::filesystem::path root_;
  std::unordered_map<std::string, std::filesystem::path> files_;  // lower-case path -> file
};
