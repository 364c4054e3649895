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
     "mesh": "male_hat-001",
     "vertexCount": 80,
     "subMeshCount": 1,
     "materials": [
      {
       "shader": "Vorla/Role/Avatar",
       "color": [
        0.3,
        0.4,
        0.55
       ]
      }
     ]
    }
   ]
  }
 ]
}
