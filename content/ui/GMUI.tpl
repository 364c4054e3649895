{
 "name": "GMUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 0
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Top",
   "isBlurMainCamera": true
  }
 ],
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
  },
  {
   "name": "InputContainer",
   "position": [
    0,
    260,
    0
   ],
   "children": [
    {
     "name": "GmMsgInput",
     "components": [
      {
       "type": "UISprite",
       "width": 600,
       "height": 50
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIInput",
       "label": "Label"
      }
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 580,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "SendMsgButton",
     "position": [
      380,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 120,
       "height": 50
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
         "text": "Send",
         "width": 100,
         "height": 40
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "ButtonContainer",
   "position": [
    0,
    -40,
    0
   ],
   "children": [
    {
     "name": "Scroll View",
     "components": [
      {
       "type": "UIPanel",
       "clipping": "SoftClip",
       "clipSize": [
        900,
        420
       ]
      },
      {
       "type": "UIScrollView",
       "movement": "Vertical"
      }
     ],
     "children": [
      {
       "name": "Grid",
       "components": [
        {
         "type": "UIGrid",
         "arrangement": "Horizontal",
         "maxPerLine": 4,
         "cellWidth": 220,
         "cellHeight": 70
        }
       ]
      },
      {
       "name": "NewButton",
       "components": [
        {
         "type": "UISprite",
         "width": 200,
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
         "name": "NewLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 180,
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
 ]
}
