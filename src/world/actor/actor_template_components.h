#pragma once
// The template component "Animator" of character and ride models: a controller made of the named
// bool, float and trigger parameters, e.g. {"type": "Animator", "bools": ["IsBike"], "floats": ["Time"]},
// and optionally its clips (with named events), states (the first is the default) and transitions
// on bool parameters: "clips": [{"name": "run", "length": 0.8, "loop": true, "events": [{"function":
// "Run", "time": 0.2}]}], "states": [{"name": "Run", "clip": "run"}], "transitions": [{"from": "Idle",
// "to": "Run", "if": ["IsRun"], "ifNot": ["IsBike"]}];
// "NavMeshAgent" (speed) of the follow pet's carrier; "MeshRenderer" of models that are shown;
// "Camera" (projection, size, view range, culling) of the preview template.
void RegisterActorTemplateComponents();
