{
 "name": "MapController",
 "components": [
  {
   "type": "MinimapController",
   "border": 0
  }
 ]
}
