#pragma once
// The drawable state of the headless UI: panels (depth, alpha, clipping) and the widgets below
// them (depth, size, colour, alpha, pivot): sprites from atlases, labels, textures, and the box
// colliders that make an object hit by the pointer. Nothing is drawn; the state is what tests and
// the screens read.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/material.h"

namespace engine {

class RenderTexture;

enum class UIPivot : std::uint8_t { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
// The pivot as fractions of the size from the bottom-left corner (0..1 on each axis).
Vector2 PivotOffset(UIPivot pivot);
// By its member name ("TopLeft" ...); none for an unknown name.
std::optional<UIPivot> PivotFromName(const std::string& name);

enum class UIClipping : std::uint8_t { None, SoftClip, ConstrainButDontClip };

class UIPanel : public Behaviour {
 public:
  std::int32_t depth = 0;
  UIClipping clipping = UIClipping::None;
  // The clip region in the panel's local space: its centre and size, moved by clipOffset.
  Vector2 clipCenter;
  Vector2 clipSize;
  Vector2 clipOffset;
  // The soft edge's width on each side of the clip region.
  Vector2 clipSoftness;

  float alpha() const { return alpha_; }
  void SetAlpha(float value) { alpha_ = Mathf::Clamp01(value); }
  bool hasClipping() const { return clipping == UIClipping::SoftClip; }
  // The visible region in local space (centre + offset, size).
  Rect finalClipRegion() const;
  // The region in world space (the panel's own scale applied; rotations are not supported).
  Rect worldClipRegion() const;
  // Whether a world point lies inside the clip region; always true without clipping.
  bool IsVisible(Vector3 worldPoint) const;
  // The nearest panel at or above the object.
  static UIPanel* Find(const GameObject* go);

 private:
  float alpha_ = 1.0f;
};

class UIWidget : public Behaviour {
 public:
  std::int32_t depth = 0;
  Color color = Color::white();
  UIPivot pivot = UIPivot::Center;

  std::int32_t width() const { return width_; }
  std::int32_t height() const { return height_; }
  // Sizes below 2 are raised to 2, as the toolkit keeps every widget visible to the pointer.
  void SetWidth(std::int32_t w) { width_ = w < 2 ? 2 : w; }
  void SetHeight(std::int32_t h) { height_ = h < 2 ? 2 : h; }
  void SetDimensions(std::int32_t w, std::int32_t h) {
    SetWidth(w);
    SetHeight(h);
  }
  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = Mathf::Clamp01(a); }
  // Own alpha times every widget's and panel's alpha up the parents.
  float CalculateFinalAlpha() const;
  // The rectangle in local space, placed by the pivot.
  Rect localRect() const;
  // The rectangle in world space (scale and position of the chain; rotations are not supported).
  Rect worldRect() const;
  UIPanel* panel() const { return UIPanel::Find(gameObject()); }
  // The highest widget depth below and on the object (inactive ones included); 0 when none.
  static std::int32_t GetDeepestDepth(const GameObject* root);

 private:
  std::int32_t width_ = 100;
  std::int32_t height_ = 100;
};

// A named set of sprites; in the headless engine it holds the names and, where the content gives
// them, each picture's pixel size.
class UIAtlas : public Behaviour {
 public:
  struct SpriteSize {
    std::string name;
    std::int32_t width = 0;
    std::int32_t height = 0;
    // Where the picture sits on the atlas texture, in pixels from its left and top.
    std::int32_t x = 0;
    std::int32_t y = 0;
  };
  std::vector<std::string> spriteNames;
  std::vector<SpriteSize> spriteSizes;
  // The atlas texture's size (0 when the content does not give it) and the material every sprite
  // of the atlas draws with.
  std::int32_t textureWidth = 0;
  std::int32_t textureHeight = 0;
  std::shared_ptr<Material> spriteMaterial;
  bool HasSprite(const std::string& name) const;
  // Null when the atlas gives no size for the sprite.
  const SpriteSize* GetSpriteSize(const std::string& name) const;
};

class UISprite : public UIWidget {
 public:
  enum class Type : std::uint8_t { Simple, Sliced, Tiled, Filled };
  Type type = Type::Simple;
  // The atlas is an object outside the screen's tree (loaded once, shared), so a reference stays
  // right when a template is copied.
  ObjectRef<UIAtlas> atlas;
  std::string atlasName;
  std::string spriteName;
  float fillAmount = 1.0f;
  bool invert = false;
  // Drawn in grey (the disabled look of a sprite that keeps its own name).
  bool isGray = false;

  void SetAtlas(UIAtlas* a) {
    atlas = a;
    atlasName = a != nullptr ? a->gameObject()->name() : std::string();
  }
  // Whether the sprite name is found in the atlas.
  bool isValid() const { return atlas && atlas->HasSprite(spriteName); }
  // Sizes the widget to its picture's pixel size; a picture of unknown size leaves it as it is.
  // The scale is not touched.
  void MakePixelPerfect();
};

class UILabel : public UIWidget {
 public:
  // Colour codes in brackets ("[ff0000]", "[-]") are read only when the template asks for it;
  // texts from the server are never read as markup.
  // ResizeFreely sizes the widget to its printed text whenever the text is set.
  enum class Overflow : std::uint8_t { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
  bool supportEncoding = false;
  std::int32_t fontSize = 20;
  std::int32_t maxLineCount = 0;
  Overflow overflowMethod = Overflow::ShrinkContent;

  const std::string& text() const { return text_; }
  void SetText(std::string value);
  // The printed size of a text at a font size: each character below U+0800 advances half the
  // font size, wider scripts the whole; lines stack by the font size. The headless font.
  static Vector2 MeasureText(const std::string& printed, std::int32_t fontSize);
  // The height of a text wrapped at a width (ResizeHeight): each line takes as many rows as its
  // printed width needs, at least one.
  static std::int32_t MeasureWrappedHeight(const std::string& printed, std::int32_t fontSize, std::int32_t width);
  // The text as shown: markup removed when supportEncoding, else the text itself.
  std::string printedText() const;
  // Colour codes stripped: "[rrggbb]", "[rrggbbaa]", "[-]", "[b]" "[/b]" "[i]" "[/i]" "[u]" "[/u]"
  // "[s]" "[/s]" "[c]" "[/c]", the link codes "[url=<link>]" "[/url]"; any other bracket stays. "[[]" is an escaped "[" and prints as one.
  static std::string StripSymbols(const std::string& text);
  // The text with every "[" escaped, so a label with supportEncoding prints it exactly as given:
  // for another player's text shown on a label that carries markup of its own.
  static std::string EscapeMarkup(const std::string& text);

 private:
  std::string text_;
};

class UITexture : public UIWidget {
 public:
  std::string mainTexture;
  // What a camera renders, shown instead of mainTexture when set.
  std::shared_ptr<RenderTexture> renderTexture;
  Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
  // The shader the texture is drawn with, by name; empty is the toolkit's default.
  std::string shader;
  // The texture's own material (a copied texture gets a copy): the values its shader reads.
  Material material;
};

// The box that makes an object a target for the pointer. A zero size takes the size and pivot of
// the widget on the same object.
class UICollider : public Behaviour {
 public:
  Vector2 center;
  Vector2 size;
  Rect worldRect() const;
};

}  // namespace engine
