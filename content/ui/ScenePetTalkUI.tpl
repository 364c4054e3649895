{
 "name": "ScenePetTalkUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 40
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center",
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
    -300,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 900,
     "height": 160
    }
   ],
   "children": [
    {
     "name": "InfoLabel",
     "components": [
      {
       "type": "UILabel",
       "width": 860,
       "height": 120
      },
      {
       "type": "TypewriterEffect",
       "charsPerSecond": 30
      }
     ]
    },
    {
     "name": "NextButton",
     "components": [
      {
       "type": "UIWidget",
       "width": 900,
       "height": 160
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ]
    }
   ]
  }
 ]
}
