{
 "name": "hat-023",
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
     "mesh": "male_hat-023",
     "vertexCount": 80,
     "subMeshCount": 1,
     "materials": [
      {
       "shader": "Vorla/Role/Avatar",
       "texture": "male_hat-023",
       "textureSize": [
        64,
        64
       ],
       "color": [
        0.15,
        0.35,
        0.7
       ]
      }
     ]
    }
   ]
  }
 ]
}
