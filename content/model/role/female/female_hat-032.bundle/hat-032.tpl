{
 "name": "hat-032",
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
     "mesh": "female_hat-032",
     "vertexCount": 80,
     "subMeshCount": 1,
     "materials": [
      {
       "shader": "Vorla/Role/Avatar",
       "texture": "female_hat-032",
       "textureSize": [
        64,
        64
       ],
       "color": [
        0.95,
        0.75,
        0.8
       ]
      }
     ]
    }
   ]
  }
 ]
}
