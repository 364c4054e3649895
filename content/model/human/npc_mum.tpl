{
 "name": "npc_mum",
 "components": [],
 "children": [
  {
   "name": "Mesh",
   "components": [
    {"type": "MeshRenderer", "color": [0.8, 0.55, 0.5, 1.0]}
   ]
  }
 ]
}
