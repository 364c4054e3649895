{
 "name": "face-001",
 "components": [],
 "children": [
  {
   "name": "face",
   "components": [
    {
     "type": "SkinnedMeshRenderer",
     "bones": [
      "Bip001 Head"
     ],
     "mesh": "female_face-001",
     "vertexCount": 120,
     "subMeshCount": 1,
     "materials": [
      {
       "shader": "Vorla/Role/Avatar",
       "texture": "female_face-001",
       "textureSize": [
        128,
        128
       ],
       "color": [
        0.97,
        0.84,
        0.74
       ]
      }
     ]
    }
   ]
  }
 ]
}
