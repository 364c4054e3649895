{
 "name": "QuestUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 6
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Bottom",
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
    -780,
    200,
    0
   ],
   "components": [
    {
     "type": "UIAnchor",
     "side": "TopLeft",
     "pixelOffset": [
      0,
      0
     ]
    }
   ],
   "children": [
    {
     "name": "QuestWidget",
     "components": [
      {
       "type": "UISprite",
       "width": 320,
       "height": 90,
       "spriteName": "QuestUI_LineBg"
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
       "name": "QuestTypeLabel",
       "position": [
        -110,
        20,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 90,
         "height": 30
        }
       ]
      },
      {
       "name": "TitleLabel",
       "position": [
        40,
        20,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 200,
         "height": 30
        }
       ]
      },
      {
       "name": "QuestLabel",
       "position": [
        -20,
        -20,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 240,
         "height": 30
        }
       ],
       "children": [
        {
         "name": "NumberLabel",
         "position": [
          150,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 80,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "LockObject",
       "position": [
        130,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 30,
         "height": 30,
         "spriteName": "QuestUI_Lock"
        }
       ]
      },
      {
       "name": "HideButton",
       "position": [
        170,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 40,
         "height": 40,
         "spriteName": "QuestUI_Hide"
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
     "name": "ShowButton",
     "position": [
      -170,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 40,
       "height": 40,
       "spriteName": "QuestUI_Show"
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
     "name": "Container",
     "components": [],
     "children": [
      {
       "name": "Scroll View",
       "components": [
        {
         "type": "UIPanel",
         "clipping": "SoftClip",
         "clipSize": [
          320,
          200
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
            4
           ]
          }
         ]
        },
        {
         "name": "QuestWidget",
         "components": [
          {
           "type": "UISprite",
           "width": 320,
           "height": 90,
           "spriteName": "QuestUI_LineBg"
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
           "name": "QuestTypeLabel",
           "position": [
            -110,
            20,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 90,
             "height": 30
            }
           ]
          },
          {
           "name": "TitleLabel",
           "position": [
            40,
            20,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 200,
             "height": 30
            }
           ]
          },
          {
           "name": "QuestLabel",
           "position": [
            -20,
            -20,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 240,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "NumberLabel",
             "position": [
              150,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 80,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "LockObject",
           "position": [
            130,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30,
             "spriteName": "QuestUI_Lock"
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
