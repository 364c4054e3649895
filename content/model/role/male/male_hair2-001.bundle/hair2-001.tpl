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
     "mesh": "male_hair2-001",
     "vertexCount": 64,
     "subMeshCount": 1,
     "materials": [
      {
       "shader": "Vorla/Role/Avatar",
       "texture": "male_hair2-001",
       "textureSize": [
        64,
        64
       ],
       "color": [
        0.22,
        0.16,
        0.1
       ]
      }
     ]
    }
   ]
  }
 ]
}
