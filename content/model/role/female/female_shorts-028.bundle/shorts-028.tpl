{
 "name": "shorts-028",
 "components": [],
 "children": [
  {
   "name": "shorts",
   "components": [
    {
     "type": "SkinnedMeshRenderer",
     "bones": [
      "Bip001",
      "Bip001 L Foot",
      "Bip001 R Foot"
     ],
     "mesh": "female_shorts-028",
     "vertexCount": 96,
     "subMeshCount": 1,
     "materials": [
      {
       "shader": "Vorla/Role/Avatar",
       "texture": "female_shorts-028",
       "textureSize": [
        64,
        64
       ],
       "color": [
        0.3,
        0.35,
        0.6
       ]
      }
     ]
    }
   ]
  }
 ]
}
