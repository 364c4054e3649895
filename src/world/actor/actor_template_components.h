#pragma once
// The template components "NavMeshAgent" (speed) of the follow pet's carrier, "MeshRenderer" of
// models that are shown, the effects' parts (RegisterEffectTemplateComponents) and "Camera" (projection, size, view range, culling) of the preview
// template. The models' "Animator" is one of the engine's own template components.
void RegisterActorTemplateComponents();
