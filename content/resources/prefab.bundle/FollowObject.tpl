{
 "name": "FollowObject",
 "components": [{"type": "NavMeshAgent", "speed": 6.5}, {"type": "MeshRenderer"}],
 "children": [
  {"name": "Sky", "position": [0, 1.2, 0], "components": []},
  {"name": "Sea", "position": [0, -0.3, 0], "components": []},
  {"name": "Ground", "components": []},
  {"name": "None", "components": []}
 ]
}
