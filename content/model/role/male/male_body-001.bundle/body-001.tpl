{
 "name": "body-001",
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
     "mesh": "male_body-001",
     "vertexCount": 240,
     "subMeshCount": 1,
     "materials": [
      {
       "shader": "Vorla/Role/Avatar",
       "texture": "male_body-001",
       "textureSize": [
        128,
        128
       ],
       "color": [
        0.3,
        0.6,
        0.4
       ]
      }
     ]
    }
   ]
  }
 ]
}
