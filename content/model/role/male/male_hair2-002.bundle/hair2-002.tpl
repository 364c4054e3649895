{
 "name": "hair2-002",
 "components": [],
 "children": [
  {
   "name": "hair2",
   "components": [
    {
     "type": "SkinnedMeshRenderer",
     "bones": [
      "Bip001 Head"
     ],
     "mesh": "male_hair2-002",
     "vertexCount": 64,
     "subMeshCount": 1,
     "materials": [
      {
       "shader": "Vorla/Role/Avatar",
       "texture": "male_hair2-002",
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
