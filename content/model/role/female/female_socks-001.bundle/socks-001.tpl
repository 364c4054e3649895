{
 "name": "socks-001",
 "components": [],
 "children": [
  {
   "name": "socks",
   "components": [
    {
     "type": "SkinnedMeshRenderer",
     "bones": [
      "Bip001 L Foot",
      "Bip001 R Foot"
     ],
     "mesh": "female_socks-001",
     "vertexCount": 48,
     "subMeshCount": 1,
     "materials": [
      {
       "shader": "Vorla/Role/Avatar",
       "texture": "female_socks-001",
       "textureSize": [
        64,
        64
       ],
       "color": [
        0.95,
        0.95,
        0.95
       ]
      }
     ]
    }
   ]
  }
 ]
}
