{
 "name": "BrocastUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 0
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Top",
   "IsHasModal": false,
   "isRepelSeceneUI": false,
   "openAnimTypeMask": 0,
   "closeAnimTypeMask": 0
  }
 ],
 "children": [
  {
   "name": "Container",
   "position": [
    0,
    250,
    0
   ],
   "children": [
    {
     "name": "Panel",
     "components": [
      {
       "type": "UIPanel",
       "clipping": "SoftClip",
       "clipSize": [
        600,
        40
       ]
      }
     ],
     "children": [
      {
       "name": "ContentLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 600,
         "height": 36,
         "pivot": "Left",
         "overflow": "ResizeFreely"
        },
        {
         "type": "TweenPosition",
         "from": [
          300,
          0,
          0
         ],
         "to": [
          -900,
          0,
          0
         ],
         "duration": 10,
         "enabled": false
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
