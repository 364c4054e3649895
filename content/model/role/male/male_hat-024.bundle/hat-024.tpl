{
 "name": "hat-024",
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
     "mesh": "male_hat-024",
     "vertexCount": 80,
     "subMeshCount": 1,
     "materials": [
      {
       "shader": "Vorla/Role/Avatar",
       "texture": "male_hat-024",
       "textureSize": [
        64,
        64
       ],
       "color": [
        0.8,
        0.2,
        0.2
       ]
      }
     ]
    }
   ]
  }
 ]
}
