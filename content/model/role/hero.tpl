{
 "name": "hero",
 "components": [
  {"type": "Animator", "controller": "hero",
   "bools": ["IsRun", "IsBike", "IsBikeRun", "IsSkate", "IsSkateRun", "IsShow", "IsProp"], "floats": ["Time"],
   "clips": [
    {"name": "idle", "length": 2.0, "loop": true},
    {"name": "run", "length": 0.8, "loop": true, "events": [{"function": "Run", "time": 0.2}, {"function": "Run", "time": 0.6}]},
    {"name": "bike_idle", "length": 1.0, "loop": true},
    {"name": "bike_run", "length": 1.0, "loop": true, "events": [{"function": "BikeRun", "time": 0.5}]},
    {"name": "skate_idle", "length": 1.0, "loop": true},
    {"name": "skate_run", "length": 1.2, "loop": true, "events": [{"function": "SkateRun", "time": 0.6}]}],
   "states": [
    {"name": "Idle", "clip": "idle"},
    {"name": "Run", "clip": "run"},
    {"name": "BikeIdle", "clip": "bike_idle"},
    {"name": "BikeRun", "clip": "bike_run"},
    {"name": "SkateIdle", "clip": "skate_idle"},
    {"name": "SkateRun", "clip": "skate_run"}],
   "transitions": [
    {"from": "Idle", "to": "BikeIdle", "if": ["IsBike"]},
    {"from": "Run", "to": "BikeIdle", "if": ["IsBike"]},
    {"from": "Idle", "to": "SkateIdle", "if": ["IsSkate"]},
    {"from": "Run", "to": "SkateIdle", "if": ["IsSkate"]},
    {"from": "Idle", "to": "Run", "if": ["IsRun"]},
    {"from": "Run", "to": "Idle", "ifNot": ["IsRun"]},
    {"from": "BikeIdle", "to": "BikeRun", "if": ["IsBikeRun"]},
    {"from": "BikeRun", "to": "BikeIdle", "ifNot": ["IsBikeRun"]},
    {"from": "BikeIdle", "to": "Idle", "ifNot": ["IsBike"]},
    {"from": "BikeRun", "to": "Idle", "ifNot": ["IsBike"]},
    {"from": "SkateIdle", "to": "SkateRun", "if": ["IsSkateRun"]},
    {"from": "SkateRun", "to": "SkateIdle", "ifNot": ["IsSkateRun"]},
    {"from": "SkateIdle", "to": "Idle", "ifNot": ["IsSkate"]},
    {"from": "SkateRun", "to": "Idle", "ifNot": ["IsSkate"]}]}
 ],
 "children": [
  {"name": "Body", "components": [], "children": [
   {"name": "Bip001 Prop1", "position": [0.25, 0.9, 0.15], "components": []}]},
  {"name": "Bip001", "position": [0, 1.0, 0], "components": [], "children": [
   {"name": "Bip001 Spine", "position": [0, 0.3, 0], "components": [], "children": [
    {"name": "Bip001 Head", "position": [0, 0.5, 0], "components": []},
    {"name": "Bip001 L Hand", "position": [-0.4, 0.1, 0], "components": []},
    {"name": "Bip001 R Hand", "position": [0.4, 0.1, 0], "components": []}]},
   {"name": "Bip001 L Foot", "position": [-0.15, -0.95, 0], "components": []},
   {"name": "Bip001 R Foot", "position": [0.15, -0.95, 0], "components": []}]},
  {"name": "hair", "components": [{"type": "SkinnedMeshRenderer"}]},
  {"name": "hair2", "components": [{"type": "SkinnedMeshRenderer"}]},
  {"name": "hat", "components": [{"type": "SkinnedMeshRenderer"}]},
  {"name": "face", "components": [{"type": "SkinnedMeshRenderer"}]},
  {"name": "body", "components": [{"type": "SkinnedMeshRenderer"}]},
  {"name": "leg", "components": [{"type": "SkinnedMeshRenderer"}]},
  {"name": "shoe", "components": [{"type": "SkinnedMeshRenderer"}]},
  {"name": "bag", "components": [{"type": "SkinnedMeshRenderer"}]},
  {"name": "watch", "components": [{"type": "SkinnedMeshRenderer"}]},
  {"name": "accessory", "components": [{"type": "SkinnedMeshRenderer"}]},
  {"name": "CombineMesh", "components": [{"type": "SkinnedMeshRenderer"}]}
 ]
}
