#include "assets/bundle/content_layout.h"
#include "core/util/hotfix_hook.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/bundle_file.h"

namespace fs = std::filesystem;

engine::AssetKind ContentLayout::KindOfExtension(std::string_view extension) {
  HOTFIX_STATIC_RET(ContentLayout, KindOfExtension, extension);
  const std::string ext = engine::ToLowerName(extension);
  if (ext == ".txt" || ext == ".json" || ext == ".lua" || ext == ".xml") return engine::AssetKind::Text;
  if (ext == ".tpl") return engine::AssetKind::Template;
  if (ext == ".scene") return engine::AssetKind::SceneData;
  if (ext == ".wav" || ext == ".ogg" || ext == ".mp3") return engine::AssetKind::AudioClip;
  if (ext == ".png" || ext == ".jpg" || ext == ".jpeg") return engine::AssetKind::Texture;
  return engine::AssetKind::Bytes;
}

std::optional<ContentEntry> ContentLayout::FromRelativePath(std::string_view relativePath, const std::string& contentRoot) {
  const fs::path rel{std::string(relativePath)};
  if (!rel.has_parent_path() || rel.filename().string().starts_with(".")) return std::nullopt;
  std::string folder = rel.parent_path().generic_string();
  const std::string stem = rel.stem().string();
  if (stem.empty()) return std::nullopt;
  if (folder == "tables" || folder.starts_with("tables/")) folder = "config" + folder.substr(6);
  // Scene files live under "scenes/"; their bundles are named "scene/...".
  if (folder == "scenes" || folder.starts_with("scenes/")) folder = "scene" + folder.substr(6);
  ContentEntry e;
  // "<folder>/<bundle>.bundle/<entry>.<ext>": several entries packed into one bundle.
  constexpr std::string_view kMulti = ".bundle";
  if (folder.size() > kMulti.size() && folder.ends_with(kMulti) && folder.find('/') != std::string::npos) {
    e.loadName = engine::ToLowerName(folder.substr(0, folder.size() - kMulti.size()));
  } else {
    e.loadName = engine::ToLowerName(folder + "/" + stem);
  }
  e.assetName = engine::ToLowerName(stem);
  e.kind = KindOfExtension(rel.extension().string());
  e.filePath = (fs::path(contentRoot) / rel).string();
  return e;
}

std::vector<ContentEntry> ContentLayout::Scan(const std::string& contentRoot) {
  HOTFIX_STATIC_RET(ContentLayout, Scan, contentRoot);
  std::vector<ContentEntry> entries;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(contentRoot, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    const std::string rel = fs::relative(it->path(), contentRoot).generic_string();
    if (auto e = FromRelativePath(rel, contentRoot)) entries.push_back(std::move(*e));
  }
  std::sort(entries.begin(), entries.end(), [](const ContentEntry& a, const ContentEntry& b) { return a.loadName < b.loadName; });
  return entries;
}
