#pragma once
// The template components of models' render data: "SkinnedMeshRenderer" and "Projector".
//
//   {"type": "SkinnedMeshRenderer", "bones": ["Bip001", "Bip001 Head"],
//    "mesh": "hat-023", "vertexCount": 96, "subMeshCount": 1,
//    "materials": [{"shader": "Vorla/Role/Avatar", "texture": "hat-023", "textureSize": [64, 64],
//                   "color": [0.8, 0.2, 0.2]}]}
//
// A mesh is made from its name and counts: a grid of vertices with uvs spread over 0..1, each
// vertex weighted to one bone in turn, its triangles split evenly into the sub-meshes. Meshes and
// textures are shared by name, as loaded assets are. A material without "texture" has no main
// texture. The renderer knows its bones by name until a model binds it to transforms.
//
//   {"type": "Projector", "orthographic": true, "orthographicSize": 1.5, "shader": "Vorla/Effect/Shadow"}
#include <map>
#include <string>

#include "engine/ui/ui_template.h"

namespace engine {

void RegisterRenderTemplateComponents(std::map<std::string, UITemplate::Builder>& m);

}  // namespace engine
