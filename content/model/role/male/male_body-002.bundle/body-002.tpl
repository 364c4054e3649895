{
 "name": "body-002",
 "components": [],
 "children": [
  {
   "name": "body",
   "components": [
    {
     "type": "SkinnedMeshRenderer",
     "bones": [
      "Bip001",
      "Bip001 Spine",
      "Bip001 L Hand",
      "Bip001 R Hand"
     ],
     "mesh": "male_body-002",
     "vertexCount": 240,
     "subMeshCount": 1,
     "materials": [
      {
       "shader": "Vorla/Role/Avatar",
       "texture": "male_body-002",
       "textureSize": [
        128,
        128
       ],
       "color": [
        0.9,
        0.9,
        0.85
       ]
      }
     ]
    }
   ]
  }
 ]
}
