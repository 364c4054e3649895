{
 "name": "hair2-001",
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
     "mesh": "female_hair2-001",
     "vertexCount": 72,
     "subMeshCount": 1,
     "materials": [
      {
       "shader": "Vorla/Role/Avatar",
       "texture": "female_hair2-001",
       "textureSize": [
        64,
        64
       ],
       "color": [
        0.35,
        0.2,
        0.12
       ]
      }
     ]
    }
   ]
  }
 ]
}
