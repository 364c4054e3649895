#pragma once
// What materials hold as textures: a decoded image (Texture2D) or a render target
// (RenderTexture). Code that needs pixels asks for the 2D kind.
namespace engine {

class Texture {
 public:
  virtual ~Texture() = default;

 protected:
  Texture() = default;
  Texture(const Texture&) = default;
};

}  // namespace engine
