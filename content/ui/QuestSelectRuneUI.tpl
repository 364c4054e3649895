{
 "name": "QuestSelectRuneUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 30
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
   "name": "BgContainer",
   "components": [],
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
     "name": "BgSprite",
     "components": [
      {
       "type": "UISprite",
       "width": 900,
       "height": 640,
       "spriteName": "Common_PopupBg"
      }
     ]
    },
    {
     "name": "CloseButton",
     "position": [
      420,
      290,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 60,
       "height": 60,
       "spriteName": "Common_Close"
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
   "name": "TopContainer",
   "components": [],
   "children": [
    {
     "name": "Scroll View",
     "components": [
      {
       "type": "UIPanel",
       "clipping": "SoftClip",
       "clipSize": [
        800,
        400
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
         "cellWidth": 130,
         "cellHeight": 130,
         "maxPerLine": 6
        }
       ]
      },
      {
       "name": "RuneButton",
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 120,
         "spriteName": "QuestSelect_RuneBg"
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
         "name": "RuneSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "spriteName": ""
          }
         ],
         "children": [
          {
           "name": "NewSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "spriteName": ""
            }
           ]
          }
         ]
        },
        {
         "name": "StarSprite",
         "position": [
          0,
          -45,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 20,
           "spriteName": ""
          }
         ]
        },
        {
         "name": "LvLabel",
         "position": [
          30,
          40,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 60,
           "height": 24
          }
         ]
        },
        {
         "name": "LockSprite",
         "position": [
          -40,
          40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 30,
           "spriteName": "Common_Lock"
          }
         ],
         "active": false
        },
        {
         "name": "DiscardSprite",
         "position": [
          40,
          -40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 30,
           "spriteName": "Rune_Discard"
          }
         ],
         "active": false
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
