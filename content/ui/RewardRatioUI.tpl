{
 "name": "RewardRatioUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 55
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center",
   "isRepelSeceneUI": false
  }
 ],
 "children": [
  {
   "name": "BgContainer",
   "children": [
    {
     "name": "BlurButton",
     "components": [
      {
       "type": "UIWidget",
       "width": 1920,
       "height": 1080,
       "depth": -1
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
   "name": "BgSprite",
   "components": [
    {
     "type": "UISprite",
     "width": 760,
     "height": 220
    }
   ]
  },
  {
   "name": "UIGrid",
   "position": [
    -280,
    0,
    0
   ],
   "components": [
    {
     "type": "UIGrid",
     "arrangement": "Horizontal",
     "maxPerLine": 0,
     "cellWidth": 140,
     "cellHeight": 160
    }
   ],
   "children": [
    {
     "name": "1",
     "components": [
      {
       "type": "UISprite",
       "width": 100,
       "height": 60
      }
     ],
     "children": [
      {
       "name": "Label",
       "position": [
        0,
        -60,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 120,
         "height": 30,
         "fontSize": 22
        }
       ]
      }
     ]
    },
    {
     "name": "2",
     "components": [
      {
       "type": "UISprite",
       "width": 100,
       "height": 60
      }
     ],
     "children": [
      {
       "name": "Label",
       "position": [
        0,
        -60,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 120,
         "height": 30,
         "fontSize": 22
        }
       ]
      }
     ]
    },
    {
     "name": "3",
     "components": [
      {
       "type": "UISprite",
       "width": 100,
       "height": 60
      }
     ],
     "children": [
      {
       "name": "Label",
       "position": [
        0,
        -60,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 120,
         "height": 30,
         "fontSize": 22
        }
       ]
      }
     ]
    },
    {
     "name": "4",
     "components": [
      {
       "type": "UISprite",
       "width": 100,
       "height": 60
      }
     ],
     "children": [
      {
       "name": "Label",
       "position": [
        0,
        -60,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 120,
         "height": 30,
         "fontSize": 22
        }
       ]
      }
     ]
    },
    {
     "name": "5",
     "components": [
      {
       "type": "UISprite",
       "width": 100,
       "height": 60
      }
     ],
     "children": [
      {
       "name": "Label",
       "position": [
        0,
        -60,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 120,
         "height": 30,
         "fontSize": 22
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}