{
 "name": "hat-001",
 "components": [],
 "children": [
  {
   "name": "hat",
   "components": [
    {
     "type": "SkinnedMeshRenderer",
     "bones": [
      "Bip001 Head"
     ],
     "mesh": "female_hat-001",
     "vertexCount": 80,
     "subMeshCount": 1,
     "materials": [
      {
       "shader": "Vorla/Role/Avatar",
       "color": [
        0.95,
        0.95,
        0.92
       ]
      }
     ]
    }
   ]
  }
 ]
}
