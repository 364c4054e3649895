{
 "name": "ActivityDescUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 40
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal",
   "IsHasModal": true
  }
 ],
 "children": [
  {
   "name": "BgContainer",
   "position": [
    0,
    0,
    0
   ],
   "children": [
    {
     "name": "BlurButton",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 1920,
       "height": 1080
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ]
    },
    {
     "name": "BgSprite",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 900,
       "height": 600,
       "spriteName": "Common_Frame",
       "depth": 1
      }
     ]
    },
    {
     "name": "CloseButton",
     "position": [
      420,
      270,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 60,
       "height": 60,
       "spriteName": "Common_Close",
       "depth": 2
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
   "name": "Container",
   "position": [
    0,
    0,
    0
   ],
   "children": [
    {
     "name": "InfoScrollView",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIPanel",
       "depth": 41
      },
      {
       "type": "UIScrollView",
       "movement": "Vertical"
      }
     ],
     "children": [
      {
       "name": "Grid",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UIGrid",
         "arrangement": "Vertical",
         "cellHeight": 500
        }
       ],
       "children": [
        {
         "name": "DescLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 820,
           "height": 480
          }
         ]
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
