{
 "name": "UIWindowAnimation",
 "components": [
  {
   "type": "TweenAlpha",
   "enabled": false,
   "duration": 0.2,
   "from": 0,
   "to": 1,
   "curve": [0, 0, 1, 1]
  },
  {
   "type": "TweenScale",
   "enabled": false,
   "duration": 0.25,
   "from": [0.8, 0.8, 1],
   "to": [1, 1, 1],
   "curve": [0, 0, 0.6, 1.05, 1, 1]
  },
  {
   "type": "TweenPosition",
   "enabled": false,
   "duration": 0.3,
   "from": [0, -720, 0],
   "to": [0, 0, 0],
   "curve": [0, 0, 0.7, 0.95, 1, 1]
  }
 ]
}
