{
 "name": "bag-001",
 "components": [],
 "children": [
  {
   "name": "bag",
   "components": [
    {
     "type": "SkinnedMeshRenderer",
     "bones": [
      "Bip001 Spine"
     ],
     "mesh": "male_bag-001",
     "vertexCount": 48,
     "subMeshCount": 1,
     "materials": [
      {
       "shader": "Vorla/Role/Avatar",
       "texture": "male_bag-001",
       "textureSize": [
        64,
        64
       ],
       "color": [
        0.6,
        0.35,
        0.15
       ]
      }
     ]
    }
   ]
  }
 ]
}
