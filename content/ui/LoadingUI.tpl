{
 "name": "LoadingUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 100
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal",
   "IsHasModal": false,
   "isRepelSeceneUI": false,
   "openAnimTypeMask": 0,
   "closeAnimTypeMask": 0
  }
 ],
 "children": [
  {
   "name": "BackgroundSprite",
   "components": [
    {
     "type": "UISprite",
     "atlas": "Loading1Atlas",
     "spriteName": "Loading1",
     "width": 1920,
     "height": 1080
    }
   ]
  },
  {
   "name": "TipsContainer",
   "position": [
    0,
    -380,
    0
   ],
   "children": [
    {
     "name": "TipLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 1200,
       "height": 40
      }
     ]
    }
   ]
  },
  {
   "name": "ProgressContainer",
   "position": [
    0,
    -460,
    0
   ],
   "children": [
    {
     "name": "NewProgressBar",
     "components": [
      {
       "type": "UISprite",
       "width": 1450,
       "height": 24
      },
      {
       "type": "UIProgressBar",
       "foreground": "Foreground",
       "value": 0
      }
     ],
     "children": [
      {
       "name": "Foreground",
       "components": [
        {
         "type": "UISprite",
         "spriteType": "Filled",
         "width": 1450,
         "height": 24
        }
       ]
      }
     ]
    },
    {
     "name": "ProgressLabel",
     "position": [
      0,
      40,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 200,
       "height": 40
      }
     ]
    },
    {
     "name": "BollWidget",
     "components": [
      {
       "type": "UIWidget",
       "width": 48,
       "height": 48
      }
     ],
     "children": [
      {
       "name": "BollSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 48,
         "height": 48
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
