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
     "mesh": "female_hat-002",
     "vertexCount": 80,
     "subMeshCount": 1,
     "materials": [
      {
       "shader": "Vorla/Role/Avatar",
       "color": [
        0.6,
        0.4,
        0.7
       ]
      }
     ]
    }
   ]
  }
 ]
}
