{
 "name": "npc_clerk",
 "components": [],
 "children": [
  {
   "name": "Mesh",
   "components": [
    {"type": "MeshRenderer", "color": [0.35, 0.55, 0.8, 1.0]}
   ]
  }
 ]
}
