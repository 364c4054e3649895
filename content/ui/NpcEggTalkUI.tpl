{
 "name": "NpcEggTalkUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 46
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
   "name": "ButtonContainer",
   "position": [
    560,
    -160,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 260,
     "height": 800
    }
   ],
   "children": [
    {
     "name": "YesButton",
     "position": [
      0,
      -220,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 240,
       "height": 110
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "width": 220,
         "height": 90,
         "text": "Yes"
        }
       ]
      }
     ]
    },
    {
     "name": "NoButton",
     "position": [
      0,
      -110,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 240,
       "height": 110
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "width": 220,
         "height": 90,
         "text": "No"
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
