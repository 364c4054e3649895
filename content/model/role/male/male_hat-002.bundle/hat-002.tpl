{
 "name": "hat-002",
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
     "mesh": "male_hat-002",
     "vertexCount": 80,
     "subMeshCount": 1,
     "materials": [
      {
       "shader": "Vorla/Role/Avatar",
       "color": [
        0.9,
        0.8,
        0.45
       ]
      }
     ]
    }
   ]
  }
 ]
}
