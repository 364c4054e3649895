{
 "name": "hair-003",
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
     "mesh": "female_hair-003",
     "vertexCount": 112,
     "subMeshCount": 1,
     "materials": [
      {
       "shader": "Vorla/Role/Avatar",
       "texture": "female_hair-003",
       "textureSize": [
        64,
        64
       ],
       "color": [
        0.55,
        0.3,
        0.18
       ]
      }
     ]
    }
   ]
  }
 ]
}
