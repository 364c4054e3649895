{
 "name": "leg-001",
 "components": [],
 "children": [
  {
   "name": "leg",
   "components": [
    {
     "type": "SkinnedMeshRenderer",
     "bones": [
      "Bip001",
      "Bip001 L Foot",
      "Bip001 R Foot"
     ],
     "mesh": "male_leg-001",
     "vertexCount": 160,
     "subMeshCount": 1,
     "materials": [
      {
       "shader": "Vorla/Role/Avatar",
       "texture": "male_leg-001",
       "textureSize": [
        128,
        128
       ],
       "color": [
        0.2,
        0.22,
        0.35
       ]
      }
     ]
    }
   ]
  }
 ]
}
