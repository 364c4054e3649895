{
 "name": "shoe-001",
 "components": [],
 "children": [
  {
   "name": "shoe",
   "components": [
    {
     "type": "SkinnedMeshRenderer",
     "bones": [
      "Bip001 L Foot",
      "Bip001 R Foot"
     ],
     "mesh": "male_shoe-001",
     "vertexCount": 64,
     "subMeshCount": 1,
     "materials": [
      {
       "shader": "Vorla/Role/Avatar",
       "texture": "male_shoe-001",
       "textureSize": [
        64,
        64
       ],
       "color": [
        0.1,
        0.1,
        0.1
       ]
      }
     ]
    }
   ]
  }
 ]
}
