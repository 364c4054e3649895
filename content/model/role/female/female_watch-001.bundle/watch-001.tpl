{
 "name": "watch-001",
 "components": [],
 "children": [
  {
   "name": "watch",
   "components": [
    {
     "type": "SkinnedMeshRenderer",
     "bones": [
      "Bip001 L Hand"
     ],
     "mesh": "female_watch-001",
     "vertexCount": 24,
     "subMeshCount": 1,
     "materials": [
      {
       "shader": "Vorla/Role/Avatar",
       "color": [
        0.8,
        0.75,
        0.6
       ]
      }
     ]
    }
   ]
  }
 ]
}
