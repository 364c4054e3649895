#include "engine/render/texture_packer.h"

#include <algorithm>

#include "engine/core/process_global.h"

namespace engine {
namespace {

struct Placed {
  std::int32_t x = 0, y = 0, w = 0, h = 0;  // y from the atlas's top, in pixels
};

bool Usable(const std::shared_ptr<Texture2D>& t) {
  return t && t->isReadable && t->width > 0 && t->height > 0 &&
         t->pixels.size() == static_cast<std::size_t>(t->width) * static_cast<std::size_t>(t->height) * 4;
}

// Shelf placement of the sizes in `order` on a square of `side`; false when they do not fit.
bool Shelve(const std::vector<std::size_t>& order, std::vector<Placed>& placed, std::int32_t side, std::int32_t padding) {
  std::int32_t x = 0, y = 0, shelf = 0;
  for (std::size_t i : order) {
    Placed& p = placed[i];
    if (p.w > side || p.h > side) return false;
    if (x + p.w > side) {
      x = 0;
      y += shelf + padding;
      shelf = 0;
    }
    if (y + p.h > side) return false;
    p.x = x;
    p.y = y;
    x += p.w + padding;
    shelf = std::max(shelf, p.h);
  }
  return true;
}

// The atlases PackTexturesShared gave that someone still holds, with what each was packed from.
struct SharedAtlas {
  std::vector<std::weak_ptr<Texture2D>> from;
  std::vector<bool> given, readable;
  std::int32_t padding = 0, maxSize = 0;
  std::weak_ptr<Texture2D> atlas;
  std::vector<Rect> rects;

  bool PackedFrom(const std::vector<std::shared_ptr<Texture2D>>& textures, std::int32_t pad, std::int32_t max) const {
    if (padding != pad || maxSize != max || from.size() != textures.size()) return false;
    for (std::size_t i = 0; i < textures.size(); ++i) {
      const std::shared_ptr<Texture2D>& t = textures[i];
      // A texture given then and gone since is never the one given now (lock gives null).
      if (given[i] != (t != nullptr)) return false;
      if (t != nullptr && (from[i].lock() != t || readable[i] != t->isReadable)) return false;
    }
    return true;
  }
};
struct SharedAtlases {
  std::vector<SharedAtlas> held;
};

}  // namespace

PackedTextures PackTextures(const std::vector<std::shared_ptr<Texture2D>>& textures, std::int32_t padding,
                            std::int32_t maxSize) {
  PackedTextures out;
  out.rects.assign(textures.size(), Rect());
  padding = std::max(padding, 0);
  maxSize = std::max(maxSize, 1);
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < textures.size(); ++i) {
    if (Usable(textures[i])) order.push_back(i);
  }
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return textures[a]->height > textures[b]->height; });
  std::vector<Placed> placed(textures.size());
  std::int32_t side = 1;
  std::int32_t shift = 0;  // textures scaled by 1 / 2^shift
  for (;; ++shift) {
    for (std::size_t i : order) {
      placed[i].w = std::max(textures[i]->width >> shift, 1);
      placed[i].h = std::max(textures[i]->height >> shift, 1);
    }
    bool fits = false;
    for (side = 1; side <= maxSize; side *= 2) {
      if (Shelve(order, placed, side, padding)) {
        fits = true;
        break;
      }
      if (side > maxSize / 2) break;
    }
    if (fits) break;
    if (shift > 30) {
      order.clear();
      side = 1;
      break;
    }
  }
  side = std::min(side, maxSize);
  const auto sideU = static_cast<std::size_t>(side);
  const std::size_t rowStride = sideU * 4;
  // Filled row by row, each byte written once: the placed textures' rows and zeros between them.
  // Shelves follow `order`, so each texture's rows start at its placement's y.
  std::vector<std::uint8_t> pixels;
  pixels.reserve(sideU * rowStride);
  std::size_t next = 0;  // the next entry of `order` not yet on a finished shelf
  for (std::int32_t y = 0; y < side;) {
    std::size_t shelfEnd = next;
    std::int32_t shelfHeight = 0;
    while (shelfEnd < order.size() && placed[order[shelfEnd]].y == y) {
      shelfHeight = std::max(shelfHeight, placed[order[shelfEnd]].h);
      ++shelfEnd;
    }
    if (shelfEnd == next) {
      // No shelf starts here (padding or the unused rest): blank rows up to the next shelf.
      const std::int32_t until = next < order.size() ? std::min(placed[order[next]].y, side) : side;
      pixels.resize(pixels.size() + static_cast<std::size_t>(until - y) * rowStride, 0);
      y = until;
      continue;
    }
    for (std::int32_t r = 0; r < shelfHeight && y + r < side; ++r) {
      std::size_t rowStart = pixels.size();
      for (std::size_t k = next; k < shelfEnd; ++k) {
        const std::size_t i = order[k];
        const Texture2D& t = *textures[i];
        const Placed& p = placed[i];
        pixels.resize(rowStart + static_cast<std::size_t>(p.x) * 4, 0);
        const std::size_t rowBytes = static_cast<std::size_t>(p.w) * 4;
        if (r >= p.h) {
          pixels.resize(pixels.size() + rowBytes, 0);
        } else if (shift == 0) {
          const auto* from = t.pixels.data() + static_cast<std::size_t>(r) * rowBytes;
          pixels.insert(pixels.end(), from, from + rowBytes);
        } else {
          // Nearest texel of the full-size texture for each texel of the scaled one.
          const std::int32_t sr = std::min(static_cast<std::int32_t>((static_cast<std::int64_t>(r) * t.height) / p.h), t.height - 1);
          for (std::int32_t c = 0; c < p.w; ++c) {
            const std::int32_t sc = std::min(static_cast<std::int32_t>((static_cast<std::int64_t>(c) * t.width) / p.w), t.width - 1);
            const auto* from = t.pixels.data() + (static_cast<std::size_t>(sr) * static_cast<std::size_t>(t.width) + static_cast<std::size_t>(sc)) * 4;
            pixels.insert(pixels.end(), from, from + 4);
          }
        }
      }
      pixels.resize(rowStart + rowStride, 0);
    }
    y += shelfHeight;
    next = shelfEnd;
  }
  for (std::size_t i : order) {
    const Placed& p = placed[i];
    const float s = static_cast<float>(side);
    // Texture coordinates count from the bottom; the placement counts rows from the top.
    out.rects[i] = Rect(static_cast<float>(p.x) / s, static_cast<float>(side - (p.y + p.h)) / s, static_cast<float>(p.w) / s,
                        static_cast<float>(p.h) / s);
  }
  out.atlas = std::make_shared<Texture2D>(side, side, std::move(pixels));
  return out;
}

PackedTextures PackTexturesShared(const std::vector<std::shared_ptr<Texture2D>>& textures, std::int32_t padding,
                                  std::int32_t maxSize) {
  std::vector<SharedAtlas>& held = ProcessGlobal<SharedAtlases>().held;
  std::erase_if(held, [](const SharedAtlas& a) { return a.atlas.expired(); });
  for (const SharedAtlas& a : held) {
    if (!a.PackedFrom(textures, padding, maxSize)) continue;
    if (std::shared_ptr<Texture2D> atlas = a.atlas.lock()) return {std::move(atlas), a.rects};
  }
  PackedTextures packed = PackTextures(textures, padding, maxSize);
  SharedAtlas& a = held.emplace_back();
  for (const std::shared_ptr<Texture2D>& t : textures) {
    a.from.emplace_back(t);
    a.given.push_back(t != nullptr);
    a.readable.push_back(t != nullptr && t->isReadable);
  }
  a.padding = padding;
  a.maxSize = maxSize;
  a.atlas = packed.atlas;
  a.rects = packed.rects;
  return packed;
}

}  // namespace engine
