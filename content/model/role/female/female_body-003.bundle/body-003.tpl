{
 "name": "body-003",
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
     "mesh": "female_body-003",
     "vertexCount": 288,
     "subMeshCount": 1,
     "materials": [
      {
       "shader": "Vorla/Role/Avatar",
       "texture": "female_body-003",
       "textureSize": [
        128,
        128
       ],
       "color": [
        0.5,
        0.4,
        0.8
       ]
      }
     ]
    }
   ]
  }
 ]
}
