{
 "name": "UIModelView",
 "children": [
  {
   "name": "ModelCamera",
   "position": [0, 1, -5],
   "components": [
    {
     "type": "Camera",
     "orthographic": true,
     "orthographicSize": 1.5,
     "farClipPlane": 9
    }
   ]
  }
 ]
}
