{
 "name": "QuestSelectPetUI",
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
   "name": "PetContainer",
   "components": [],
   "children": [
    {
     "name": "PetScrollView",
     "components": [
      {
       "type": "UIPanel",
       "clipping": "SoftClip",
       "clipSize": [
        780,
        520
       ]
      },
      {
       "type": "UIScrollView",
       "movement": "Vertical"
      }
     ],
     "children": [
      {
       "name": "Table",
       "components": [
        {
         "type": "UITable",
         "columns": 1,
         "padding": [
          0,
          6
         ]
        }
       ]
      },
      {
       "name": "PetWidget",
       "components": [
        {
         "type": "UISprite",
         "width": 760,
         "height": 120,
         "spriteName": "QuestSelect_PetRowBg"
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
         "name": "PetButton",
         "position": [
          -300,
          0,
          0
         ],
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
           "name": "BgSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100,
             "spriteName": ""
            }
           ]
          },
          {
           "name": "StarSprite",
           "position": [
            0,
            -40,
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
           "name": "PetSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "spriteName": ""
            }
           ]
          },
          {
           "name": "LvLabel",
           "position": [
            30,
            -40,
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
           "name": "RankSprite",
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
             "spriteName": ""
            }
           ]
          },
          {
           "name": "LockSprite",
           "position": [
            35,
            35,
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
          }
         ]
        },
        {
         "name": "TitleLabel",
         "position": [
          -100,
          25,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 240,
           "height": 36
          }
         ]
        },
        {
         "name": "LvLabel",
         "position": [
          -160,
          -20,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Lv.",
           "width": 60,
           "height": 30
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "position": [
            50,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 60,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "StatusSprite",
         "position": [
          60,
          25,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": ""
          }
         ]
        },
        {
         "name": "HpProgressBar",
         "position": [
          200,
          -20,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 200,
           "height": 16
          },
          {
           "type": "UIProgressBar"
          }
         ],
         "children": [
          {
           "name": "HpLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 200,
             "height": 16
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
 ]
}
