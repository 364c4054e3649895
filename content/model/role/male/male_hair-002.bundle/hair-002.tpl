{
 "name": "hair-002",
 "components": [],
 "children": [
  {
   "name": "hair",
   "components": [
    {
     "type": "SkinnedMeshRenderer",
     "bones": [
      "Bip001 Head"
     ],
     "mesh": "male_hair-002",
     "vertexCount": 96,
     "subMeshCount": 1,
     "materials": [
      {
       "shader": "Vorla/Role/Avatar",
       "texture": "male_hair-002",
       "textureSize": [
        64,
        64
       ],
       "color": [
        0.85,
        0.7,
        0.3
       ]
      }
     ]
    }
   ]
  }
 ]
}
