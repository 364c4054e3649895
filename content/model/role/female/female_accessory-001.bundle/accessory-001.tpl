{
 "name": "accessory-001",
 "components": [],
 "children": [
  {
   "name": "accessory",
   "components": [
    {
     "type": "SkinnedMeshRenderer",
     "bones": [
      "Bip001 Head"
     ],
     "mesh": "female_accessory-001",
     "vertexCount": 24,
     "subMeshCount": 1,
     "materials": [
      {
       "shader": "Vorla/Role/Avatar",
       "color": [
        0.9,
        0.85,
        0.3
       ]
      }
     ]
    }
   ]
  }
 ]
}
