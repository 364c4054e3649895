{
 "name": "ShortcutUI",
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
    -880,
    140,
    0
   ],
   "active": false,
   "components": [],
   "children": [
    {
     "name": "NearbyButton",
     "position": [
      0,
      120,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 80,
       "height": 80,
       "spriteName": "Shortcut_Nearby"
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
     "name": "ShortcutButton",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 80,
       "height": 80,
       "spriteName": "Shortcut_Fold"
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
       "name": "BgSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 40,
         "height": 40,
         "spriteName": "Shortcut_Arrow"
        }
       ]
      }
     ]
    },
    {
     "name": "FuncContainer",
     "position": [
      0,
      -100,
      0
     ],
     "components": [
      {
       "type": "TweenPosition",
       "from": [
        0,
        -100,
        0
       ],
       "to": [
        100,
        -100,
        0
       ],
       "duration": 0.25,
       "enabled": false
      }
     ],
     "children": [
      {
       "name": "FlyButton",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 80,
         "spriteName": "Shortcut_Map"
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
       "name": "JLCenterButton",
       "position": [
        0,
        -90,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 80,
         "spriteName": "Shortcut_PetCentre"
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
       "name": "EggButton",
       "position": [
        0,
        -180,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 80,
         "spriteName": "Shortcut_Egg"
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
       "name": "HealContainer",
       "position": [
        0,
        -270,
        0
       ],
       "components": [],
       "children": [
        {
         "name": "HealButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80,
           "spriteName": "Shortcut_Heal"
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
         "name": "NoHealButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80,
           "spriteName": "Shortcut_HealWait"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "active": false,
         "children": [
          {
           "name": "TimeLabel",
           "position": [
            0,
            -30,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "fontSize": 16,
             "width": 80,
             "height": 24
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "BikeContainer",
       "position": [
        0,
        -360,
        0
       ],
       "components": [],
       "children": [
        {
         "name": "RideButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80,
           "spriteName": "Shortcut_Ride"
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
         "name": "WalkButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80,
           "spriteName": "Shortcut_Walk"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "active": false
        },
        {
         "name": "BikeItemContainer",
         "position": [
          260,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 420,
           "height": 120,
           "spriteName": "Shortcut_PickerBg"
          }
         ],
         "children": [
          {
           "name": "NoBikeContainer",
           "active": false,
           "components": [],
           "children": [
            {
             "name": "Label",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "fontSize": 18,
               "width": 360,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "ItemScrollView",
           "components": [
            {
             "type": "UIPanel",
             "clipping": "SoftClip",
             "clipSize": [
              400,
              110
             ]
            },
            {
             "type": "UIScrollView",
             "movement": "Horizontal"
            }
           ],
           "children": [
            {
             "name": "Grid",
             "position": [
              -150,
              0,
              0
             ],
             "components": [
              {
               "type": "UIGrid",
               "arrangement": "Horizontal",
               "cellWidth": 100,
               "cellHeight": 100
              }
             ]
            },
            {
             "name": "RwdItemWidget",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "spriteName": "djk1"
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
               "name": "QualitySprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 90,
                 "height": 90
                }
               ]
              },
              {
               "name": "ItemSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 72,
                 "height": 72
                }
               ]
              },
              {
               "name": "NameLabel",
               "position": [
                0,
                -40,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "fontSize": 14,
                 "width": 96,
                 "height": 22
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
   ]
  }
 ]
}
