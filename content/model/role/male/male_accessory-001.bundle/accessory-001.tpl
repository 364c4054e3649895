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
      "Bip001 Spine"
     ],
     "mesh": "male_accessory-001",
     "vertexCount": 48,
     "subMeshCount": 1,
     "materials": [
      {
       "shader": "Vorla/Role/Avatar",
       "color": [
        0.75,
        0.2,
        0.2
       ]
      }
     ]
    }
   ]
  }
 ]
}
