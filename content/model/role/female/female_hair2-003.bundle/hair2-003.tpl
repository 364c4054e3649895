{
 "name": "hair2-003",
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
     "mesh": "female_hair2-003",
     "vertexCount": 72,
     "subMeshCount": 1,
     "materials": [
      {
       "shader": "Vorla/Role/Avatar",
       "texture": "female_hair2-003",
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
