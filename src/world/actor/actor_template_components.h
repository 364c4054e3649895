#pragma once
// The template component "Animator" of character and ride models: a controller made of the named
// bool, float and trigger parameters, e.g. {"type": "Animator", "bools": ["IsBike"], "floats": ["Time"]};
// "NavMeshAgent" (speed) of the follow pet's carrier; "MeshRenderer" of models that are shown;
// "Camera" (projection, size, view range, culling) of the preview template.
void RegisterActorTemplateComponents();
