{
 "name": "VaskSystemTipsUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 50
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
    -380,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 900,
     "height": 80
    }
   ],
   "children": [
    {
     "name": "InfoLabel",
     "components": [
      {
       "type": "UILabel",
       "width": 860,
       "height": 60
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
       "height": 80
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
  },
  {
   "name": "ButtonContainer",
   "children": [
    {
     "name": "YesButton",
     "position": [
      -120,
      -300,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 160,
       "height": 60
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
         "text": "Yes",
         "width": 200,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "NoButton",
     "position": [
      120,
      -300,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 160,
       "height": 60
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
         "text": "No",
         "width": 200,
         "height": 40
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
