{
 "name": "npc_trainer",
 "components": [],
 "children": [
  {
   "name": "Mesh",
   "components": [
    {"type": "MeshRenderer", "color": [0.45, 0.7, 0.35, 1.0]}
   ]
  }
 ]
}
